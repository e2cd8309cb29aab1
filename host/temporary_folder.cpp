// Makes the temporary folder and removes it whole, even where a run left folders it may not
// read.
#include "host/temporary_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "host/fault.h"
#include "host/shown.h"

namespace fs = std::filesystem;

namespace {

// A run may leave folders it made unreadable; the owner may open them again.
void makeRemovable(const fs::path& folder) {
  std::error_code error;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->is_directory(error) && !it->is_symlink(error))
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
}

}  // namespace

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
  makeRemovable(path_);
  std::error_code error;
  fs::remove_all(path_, error);
}

fs::path TemporaryFolder::freshFolder(const char* name) const {
  fs::path work = path_ / name;
  if (fs::exists(fs::symlink_status(work))) {
    makeRemovable(work);
    fs::remove_all(work);
  }
  fs::create_directory(work);
  return work;
}
