// The platform layer on Linux. The console is standard error, given UTF-8 as it is; colour and
// the tone are escape sequences, only on a terminal. Names from the command line are bytes,
// shown in code page 866 when they are UTF-8 of its characters.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "codepage/characters.h"
#include "platform/platform.h"

namespace platform {
namespace {

constexpr int ConsoleFd = 2;

int storedArgc = 0;
char** storedArgv = nullptr;

bool consoleIsTerminal = false;
bool colourChanged = false;

// True when every byte was written.
bool writeAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    ssize_t written = write(fd, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

// The console's writes ignore failures (a closed console, a pipe nobody reads): they must not
// change a verdict.
void writeConsoleControl(const char* sequence) {
  writeAll(ConsoleFd, sequence, strlen(sequence));
}

[[noreturn]] void onInterrupt(int) {
  _exit(255);
}

}  // namespace

// A crash ends the process by its signal, which no judge reads as an exit status: the crash
// status has no use here.
void startUp(int argc, char** argv, int) {
  storedArgc = argc;
  storedArgv = argv;
  struct sigaction interrupt {};
  interrupt.sa_handler = onInterrupt;
  sigaction(SIGINT, &interrupt, nullptr);
  // A console pipe whose reader has gone, or a file grown to the size limit, must not kill the
  // checker: the write fails instead, as any other.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

int argumentCount() {
  return storedArgc > 0 ? storedArgc - 1 : 0;
}

const char* argument(int index) {
  return index < storedArgc ? storedArgv[index] : nullptr;
}

const char* environmentVariable(const char* name) {
  return getenv(name);
}

// Linux names are bytes, mostly UTF-8. A name that is UTF-8 made only of characters code page
// 866 has is shown as those characters; any other keeps its bytes, which show as their glyphs.
std::size_t nameForMessage(const char* name, char* bytes, std::size_t capacity) {
  std::size_t count = 0;
  for (std::size_t at = 0; name[at] != '\0';) {
    char32_t c;
    int byte = cp866::decodeUtf8(name, at, c) ? cp866::byteOfCharacter(c) : -1;
    if (byte < 0) {
      for (count = 0; count < capacity && name[count] != '\0'; ++count) bytes[count] = name[count];
      return count;
    }
    if (count < capacity) bytes[count++] = static_cast<char>(byte);
  }
  return count;
}

void consoleSetUp() {
  const char* term = getenv("TERM");
  // The convention: NO_COLOR set to an empty string is as if it were not set.
  const char* noColour = getenv("NO_COLOR");
  consoleIsTerminal = isatty(ConsoleFd) && (noColour == nullptr || *noColour == '\0') &&
                      !(term != nullptr && strcmp(term, "dumb") == 0);
}

void consoleSetColour(int colour) {
  if (!consoleIsTerminal) return;
  // Console colour order (blue before red) mapped onto the terminal's, the bright half at 90.
  static constexpr int TerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  int sgr = (colour & 8 ? 90 : 30) + TerminalColour[colour & 7];
  char sequence[] = "\x1b[25;30m";
  sequence[5] = static_cast<char>('0' + sgr / 10);
  sequence[6] = static_cast<char>('0' + sgr % 10);
  writeConsoleControl(sequence);
  colourChanged = true;
}

void consoleWrite(const char* utf8, std::size_t count) {
  writeAll(ConsoleFd, utf8, count);  // a failure is ignored, as above
}

void consoleTone() {
  if (consoleIsTerminal) writeConsoleControl("\a");
}

void consoleRestore() {
  if (colourChanged) writeConsoleControl("\x1b[39m");
  colourChanged = false;
}

namespace {

// Takes an open descriptor as a stream's file: anything that reads but a directory.
OpenResult adoptForReading(int fd, FileHandle& file, std::int64_t& size) {
  struct stat status;
  if (fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
    close(fd);
    return OpenResult::Failed;
  }
  file = fd;
  size = S_ISREG(status.st_mode) ? status.st_size : 0;
  return OpenResult::Opened;
}

}  // namespace

OpenResult openForReading(const char* name, FileHandle& file, std::int64_t& size) {
  int fd = open(name, O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? OpenResult::Missing : OpenResult::Failed;
  return adoptForReading(fd, file, size);
}

OpenResult openStandardInput(FileHandle& file, std::int64_t& size) {
  if (fcntl(0, F_GETFD) < 0) return OpenResult::Failed;
  return adoptForReading(0, file, size);
}

std::ptrdiff_t readBlock(FileHandle file, unsigned char* buffer, std::size_t capacity) {
  for (;;) {
    ssize_t count = read(static_cast<int>(file), buffer, capacity);
    if (count < 0 && errno == EINTR) continue;
    return count;
  }
}

void closeFile(FileHandle file) {
  close(static_cast<int>(file));
}

namespace {

FileIdentity identityOf(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino)};
}

}  // namespace

bool identifyFile(const char* name, FileIdentity& identity) {
  struct stat status;
  if (name == nullptr || stat(name, &status) != 0) return false;
  identity = identityOf(status);
  return true;
}

bool identifyOpenFile(FileHandle file, FileIdentity& identity) {
  struct stat status;
  if (fstat(static_cast<int>(file), &status) != 0) return false;
  identity = identityOf(status);
  return true;
}

bool writeNewFile(const char* name, const char* bytes, std::size_t count) {
  int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) return false;
  bool written = writeAll(fd, bytes, count);
  return close(fd) == 0 && written;
}

std::size_t writeNewFilesNotLinked(const NewFile* files, std::size_t count) {
  constexpr int Flags = O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
  int fds[MaxNewFiles];
  bool created[MaxNewFiles];
  if (count > MaxNewFiles) return 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Not truncated yet: an existing file keeps its bytes until every file is open.
    fds[i] = open(files[i].name, Flags | O_CREAT | O_EXCL, 0666);
    created[i] = fds[i] >= 0;
    if (!created[i] && errno == EEXIST) fds[i] = open(files[i].name, Flags);
    if (fds[i] < 0) {
      for (std::size_t j = 0; j < i; ++j) {
        close(fds[j]);
        if (created[j]) unlink(files[j].name);
      }
      return i;
    }
  }
  std::size_t failed = count;
  for (std::size_t i = 0; i < count; ++i) {
    bool written = ftruncate(fds[i], 0) == 0 && writeAll(fds[i], files[i].bytes, files[i].count);
    if (close(fds[i]) != 0 || !written) failed = failed < i ? failed : i;
  }
  return failed;
}

bool writeStandardOutput(const char* bytes, std::size_t count) {
  return writeAll(1, bytes, count);
}

void writeStandardError(const char* bytes, std::size_t count) {
  writeAll(2, bytes, count);
}

}  // namespace platform
