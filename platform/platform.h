// The checker's only view of the operating system: its command line, a text console with 16
// colours and a tone, files read in blocks, the result file, and the end of the process. One
// source file per operating system implements it; the build picks the file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Installs the handlers a run needs and keeps the command line. An interrupt ends the process
// with status 255 and no report; where the system would report a crash as an ordinary status,
// a crash ends it with `crashExitStatus`, a status that none of the program's verdicts uses.
void startUp(int argc, char** argv, int crashExitStatus);

// Arguments after the program's own path, and argument `index` (0 is that path; it may be null
// when the system supplies none). Names that files are opened by.
int argumentCount();
const char* argument(int index);

// The value of an environment variable, or null when it is not set.
const char* environmentVariable(const char* name);

// A name from the command line as a message shows it: its characters in code page 866 where the
// system's encoding of names allows, at most `capacity` bytes, and their count returned.
std::size_t nameForMessage(const char* name, char* bytes, std::size_t capacity);

// Settles once whether the console shows colour and sound.
void consoleSetUp();
// Colour numbers are those of a 16-colour text console (7 light grey, 12 light red, ...).
void consoleSetColour(int colour);
// Shows UTF-8 text at once. A console that cannot be written is ignored.
void consoleWrite(const char* utf8, std::size_t count);
void consoleTone();
// Gives the console back as the run found it (its default colour).
void consoleRestore();

using FileHandle = std::intptr_t;

// Missing: no file has the name. Failed: something has it, but it cannot be opened for reading
// as a file (a folder, no permission, a socket, a loop of links, too many open files, ...).
enum class OpenResult { Opened, Missing, Failed };
// Opens a file for reading only and learns its size in bytes from the open handle.
OpenResult openForReading(const char* name, FileHandle& file, std::int64_t& size);
// The standard input, as a file already open for reading; Failed when it is closed.
OpenResult openStandardInput(FileHandle& file, std::int64_t& size);
// Reads up to `capacity` bytes: the count read, 0 at the end of the data, -1 on a failure.
std::ptrdiff_t readBlock(FileHandle file, unsigned char* buffer, std::size_t capacity);
void closeFile(FileHandle file);

// What tells one file from another: the same for every name and every link of a file.
struct FileIdentity {
  std::uint64_t device;
  std::uint64_t index;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};
// The identity of the file a name leads to, through links; false when there is none.
bool identifyFile(const char* name, FileIdentity& identity);
// The identity of an open file; false when it has none.
bool identifyOpenFile(FileHandle file, FileIdentity& identity);

// Creates or truncates the file and writes exactly these bytes; false if any step failed.
bool writeNewFile(const char* name, const char* bytes, std::size_t count);

struct NewFile {
  const char* name;
  const char* bytes;
  std::size_t count;
};
inline constexpr std::size_t MaxNewFiles = 2;
// Creates or truncates each of at most MaxNewFiles files and writes its bytes, as writeNewFile,
// but never through a symbolic link: a link, dangling or not, is a file that cannot be opened.
// All are opened before any is written, so when one cannot be, none is written nor left created.
// Returns the index of the first file that failed, or `count`.
std::size_t writeNewFilesNotLinked(const NewFile* files, std::size_t count);

// Exact bytes on standard output, a verdict's or a tool's main output there; false when they
// could not all be written (a full device, a closed output).
bool writeStandardOutput(const char* bytes, std::size_t count);
// Exact bytes on standard error, where a judging system reads its messages; a failure to write
// is ignored, as nobody could be told.
void writeStandardError(const char* bytes, std::size_t count);

// Ends the process with this exit status (its low 8 bits). Kept apart from the rest of the
// platform so that a test harness can end a run without ending itself.
[[noreturn]] void endProcess(int status);

}  // namespace platform
