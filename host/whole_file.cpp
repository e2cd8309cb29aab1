// Whole-file and tail reads with POSIX calls, so that a folder or a read error is a fault that
// names the file and the reason.
#include "host/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/fault.h"
#include "host/shown.h"

namespace {

// Takes the error as a number because its callers close the descriptor first, and close may
// overwrite errno.
[[noreturn]] void cannotRead(const std::filesystem::path& file, int error) {
  throw HostFault("cannot read " + shown(file) + ": " + std::strerror(error));
}

// Returns at most the last `tail` bytes, read in blocks until read gives 0.
std::string readFrom(const std::filesystem::path& file, std::size_t tail) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) cannotRead(file, errno);
  struct stat status;
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    int error = S_ISDIR(status.st_mode) ? EISDIR : errno;
    close(fd);
    cannotRead(file, error);
  }
  std::size_t size = static_cast<std::size_t>(status.st_size);
  // A regular file of 1000 bytes with a tail of 100 is read from byte 900. A pipe has no such
  // size, so it is read whole and cut at the end.
  if (S_ISREG(status.st_mode) && size > tail) lseek(fd, static_cast<off_t>(size - tail), SEEK_SET);
  std::string bytes;
  char block[65536];
  for (;;) {
    ssize_t count = read(fd, block, sizeof block);
    // A signal came before any byte was read, so the same read is tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      int error = errno;
      close(fd);
      cannotRead(file, error);
    }
    if (count == 0) break;
    bytes.append(block, static_cast<std::size_t>(count));
  }
  close(fd);
  // The second cut serves input that could not be skipped and a file that grew after fstat.
  return bytes.size() > tail ? bytes.substr(bytes.size() - tail) : bytes;
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& file) {
  // No string can be longer than this, so nothing is skipped or cut.
  return readFrom(file, std::string().max_size());
}

std::string readFileTail(const std::filesystem::path& file, std::size_t count) {
  return readFrom(file, count);
}
