// Makes the temporary folder and removes it whole, whatever a run left in it.
#include "host/temporary_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "host/fault.h"
#include "host/folder_removal.h"
#include "host/shown.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder(const char* purpose) {
  const char* tmp = getenv("TMPDIR");
  std::string pattern = fs::absolute(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp").string();
  pattern += "/pathcover-" + std::string(purpose) + ".XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr)
    throw HostFault("cannot make a temporary folder " + shown(pattern) + ": " +
                    std::strerror(errno));
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  try {
    removeFolder(path_);
  } catch (const HostFault&) {
    // Nothing more can be done on the way out.
  }
}

fs::path TemporaryFolder::freshFolder(const char* name) const {
  fs::path work = path_ / name;
  removeFolder(work);
  fs::create_directory(work);
  return work;
}
