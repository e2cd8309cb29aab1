/*
 * Carries one flag through setting the rights, writing, closing and renaming, so that a failed
 * step skips the later ones and its errno is the one reported.
 */
#include "host/file_replacement.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/fault.h"
#include "host/shown.h"

void replaceFile(const std::filesystem::path& file, const std::string& bytes) {
  // The sibling must share the file's folder, because rename does not work across file systems.
  std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  // Appended, not added: "." + a string trips a false warning of GCC 12 (-Wrestrict).
  std::string name = ".";
  name.append(file.filename().string()).append(".partial-XXXXXX");
  std::string sibling = (folder / name).string();
  int descriptor = mkstemp(sibling.data());
  if (descriptor < 0) throw HostFault("cannot write " + shown(file) + ": " + std::strerror(errno));
  // mkstemp's 0600, widened to what a new file gets under the umask.
  mode_t mask = umask(0);
  // The mask can be read only by setting it, so it is put back at once; 022 gives 0644.
  umask(mask);
  bool written = fchmod(descriptor, 0666 & ~mask) == 0;
  // One write may take only part of the bytes, so the next starts where it ended.
  for (std::size_t done = 0; written && done < bytes.size();) {
    ssize_t count = write(descriptor, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    written = count > 0;
    if (written) done += static_cast<std::size_t>(count);
  }
  // Saved before close and remove can overwrite it.
  int error = errno;
  if (close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written && std::rename(sibling.c_str(), file.c_str()) == 0) return;
  if (written) error = errno;
  std::remove(sibling.c_str());
  throw HostFault("cannot write " + shown(file) + ": " + std::strerror(error));
}
