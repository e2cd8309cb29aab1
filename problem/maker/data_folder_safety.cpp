/*
 * Compares the two folders by file identity rather than by spelling, walking from each path up
 * through its parents to the root of the file system and throwing HostFault when the other folder
 * is met.
 */
#include "problem/maker/data_folder_safety.h"

#include "host/fault.h"
#include "host/shown.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

bool sameFile(const fs::path& a, const platform::FileIdentity& b) {
  platform::FileIdentity identity;
  return platform::identifyFile(a.c_str(), identity) && identity == b;
}

}  // namespace

void refuseDataFolder(const fs::path& root, const fs::path& data) {
  platform::FileIdentity dataIdentity, rootIdentity;
  if (!platform::identifyFile(data.c_str(), dataIdentity))
    throw HostFault("cannot find " + shown(data));
  // weakly_canonical accepts a root whose last parts do not exist yet; sameFile is simply false
  // for those.
  for (fs::path folder = fs::weakly_canonical(root);; folder = folder.parent_path()) {
    if (sameFile(folder, dataIdentity))
      throw HostFault(shown(root) + " would replace the data it is made from, " + shown(data));
    if (folder == folder.parent_path()) break;
  }
  // A root that does not exist yet cannot contain the data, so the second walk is not needed.
  if (!platform::identifyFile(root.c_str(), rootIdentity)) return;
  for (fs::path folder = fs::canonical(data);; folder = folder.parent_path()) {
    if (sameFile(folder, rootIdentity))
      throw HostFault(shown(root) + " would replace the data it is made from, " + shown(data));
    if (folder == folder.parent_path()) break;
  }
}
