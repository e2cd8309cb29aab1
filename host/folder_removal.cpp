// A walk down and up by descriptors alone: the folder being emptied is the only one open (and
// its parent, for a moment, on the way up), and the names on the way down are kept as strings,
// so neither the depth nor the length of a path bounds what can be removed.
#include "host/folder_removal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "host/fault.h"
#include "host/shown.h"

namespace {

[[noreturn]] void cannotRemove(const std::string& what) {
  throw HostFault("cannot remove " + what + ": " + std::strerror(errno));
}

// The folder `name` in `parent`, opened without following a link, and open to its owner for
// reading and removing, whatever rights the run left it.
int openFolder(int parent, const char* name) {
  int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
  int fd = openat(parent, name, flags);
  struct stat status;
  if (fd < 0 && errno == EACCES && fstatat(parent, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISDIR(status.st_mode) && fchmodat(parent, name, S_IRWXU, 0) == 0)
    fd = openat(parent, name, flags);
  if (fd >= 0 && fstat(fd, &status) == 0 && (status.st_mode & S_IRWXU) != S_IRWXU)
    fchmod(fd, (status.st_mode & 07777) | S_IRWXU);
  return fd;
}

// Removes `name` in `folder` unless it is a folder with something in it.
bool removedOrFull(int folder, const char* name, bool& full) {
  full = false;
  if (unlinkat(folder, name, 0) == 0) return true;
  if (errno != EISDIR && errno != EPERM) return false;
  if (unlinkat(folder, name, AT_REMOVEDIR) == 0) return true;
  full = errno == ENOTEMPTY || errno == EEXIST;
  return false;
}

}  // namespace

void removeFolder(const std::filesystem::path& folder) {
  const std::string top = folder.string();
  int fd = openFolder(AT_FDCWD, top.c_str());
  if (fd < 0) {
    if (errno == ENOENT) return;
    cannotRemove(shown(top));
  }
  // The names from `top` down to the folder open now.
  std::vector<std::string> below;
  for (;;) {
    DIR* entries = fdopendir(fd);
    if (entries == nullptr) {
      close(fd);
      cannotRemove(shown(top));
    }
    std::string fullChild;
    while (dirent* entry = readdir(entries)) {
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      bool full;
      if (removedOrFull(dirfd(entries), name, full)) continue;
      if (!full) {
        closedir(entries);
        cannotRemove(shown(top) + " (" + name + ")");
      }
      fullChild = name;
      break;
    }
    int next;
    if (!fullChild.empty()) {
      // Down into a folder that still holds something.
      next = openFolder(dirfd(entries), fullChild.c_str());
      below.push_back(fullChild);
    } else if (below.empty()) {
      closedir(entries);
      if (rmdir(top.c_str()) != 0) cannotRemove(shown(top));
      return;
    } else {
      // Empty: up again, and it goes from its parent.
      next = openat(dirfd(entries), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (next >= 0 && unlinkat(next, below.back().c_str(), AT_REMOVEDIR) != 0) {
        close(next);
        next = -1;
      }
      below.pop_back();
    }
    closedir(entries);
    if (next < 0) cannotRemove(shown(top));
    fd = next;
  }
}
