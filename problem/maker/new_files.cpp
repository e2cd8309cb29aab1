#include "problem/maker/new_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>
#include <system_error>

#include "host/fault.h"
#include "host/shown.h"
#include "problem/maker/made_by_this_run.h"

namespace fs = std::filesystem;

namespace {

std::string reason() {
  return std::strerror(errno);
}

std::string partialPrefix(const fs::path& place) {
  // Appended, not added: "." + a string trips a false warning of GCC 12 (-Wrestrict).
  std::string prefix = ".";
  return prefix.append(place.filename().string()).append(".partial-");
}

// Leftovers of a run that was killed before it could clean up; a run that fails cleans up.
void removeStalePartials(const fs::path& place) {
  fs::path parent = place.parent_path().empty() ? fs::path(".") : place.parent_path();
  holdFolder(parent);
  std::string prefix = partialPrefix(place);
  std::error_code error;
  for (fs::directory_iterator entry(parent, error), end; !error && entry != end;
       entry.increment(error))
    if (entry->path().filename().string().rfind(prefix, 0) == 0) fs::remove_all(entry->path());
  if (error) throw HostFault("cannot read " + shown(parent) + ": " + error.message());
}

// The umask, which the process cannot read without setting it.
mode_t currentUmask() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

void holdFolder(const fs::path& folder) {
  static std::set<fs::path> held;
  fs::path key = fs::weakly_canonical(folder);
  if (held.count(key) != 0) return;
  // Open for the run's life; never passed to a program it runs.
  int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw HostFault("cannot open " + shown(folder) + ": " + reason());
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    bool taken = errno == EWOULDBLOCK;
    std::string why = reason();
    close(descriptor);
    if (taken)
      throw HostFault("another run is writing into " + shown(folder) +
                      "; run again once it has ended");
    throw HostFault("cannot lock " + shown(folder) + ": " + why);
  }
  held.insert(key);
}

void writeNewFile(const fs::path& path, const std::string& bytes, bool executable) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  executable ? 0777 : 0666);
  if (file < 0) throw HostFault("cannot create " + shown(path) + ": " + reason());
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t count = write(file, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      close(file);
      throw HostFault("cannot write " + shown(path) + ": " + reason());
    }
    done += static_cast<std::size_t>(count);
  }
  if (close(file) != 0) throw HostFault("cannot write " + shown(path) + ": " + reason());
}

fs::path partialFolderFor(const fs::path& place) {
  removeStalePartials(place);
  std::string name = (place.parent_path() / (partialPrefix(place) + "XXXXXX")).string();
  if (mkdtemp(name.data()) == nullptr)
    throw HostFault("cannot create a folder beside " + shown(place) + ": " + reason());
  removeOnFailure(name);
  // mkdtemp keeps the folder to its owner; the finished one has the umask's mode.
  if (chmod(name.c_str(), 0777 & ~currentUmask()) != 0)
    throw HostFault("cannot set the mode of " + shown(name) + ": " + reason());
  return name;
}

fs::path partialFileFor(const fs::path& place) {
  removeStalePartials(place);
  std::string name = (place.parent_path() / (partialPrefix(place) + "XXXXXX")).string();
  int file = mkstemp(name.data());
  if (file < 0) throw HostFault("cannot create a file beside " + shown(place) + ": " + reason());
  close(file);
  removeOnFailure(name);
  // Made again by writeNewFile, with the umask's mode rather than mkstemp's 0600.
  if (unlink(name.c_str()) != 0) throw HostFault("cannot remove " + shown(name) + ": " + reason());
  return name;
}

void putInPlace(const fs::path& partial, const fs::path& place) {
  // A folder takes the place of a folder, a file of a file; a link goes, whatever it leads to.
  fs::file_status there = fs::symlink_status(place);
  if (fs::exists(there) && !fs::is_symlink(there) &&
      fs::is_directory(there) != fs::is_directory(fs::symlink_status(partial)))
    throw HostFault(shown(place) + " is not a " + (fs::is_directory(there) ? "file" : "folder") +
                    ", so it is left as it is");
  if (renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, place.c_str(), RENAME_NOREPLACE) == 0) {
    keepAfterFailure(partial);
    return;
  }
  if (errno != EEXIST)
    throw HostFault("cannot move " + shown(partial) + " to " + shown(place) + ": " + reason());
  if (renameat2(AT_FDCWD, partial.c_str(), AT_FDCWD, place.c_str(), RENAME_EXCHANGE) != 0)
    throw HostFault("cannot put " + shown(partial) + " in the place of " + shown(place) + ": " +
                    reason());
  // The sibling's name now holds what was at the place.
  fs::remove_all(partial);
  keepAfterFailure(partial);
}
