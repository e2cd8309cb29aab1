// The platform layer on Windows. The console is the standard error handle: on a real console,
// colours are console attributes and its UTF-8 text goes through WriteConsoleW as wide
// characters; anywhere else (a pipe, a file) the same UTF-8 bytes as on Linux. Names come from
// the wide command line, are opened with the wide API and shown in code page 866.
// clang-format off
#include <windows.h>
#include <shellapi.h>  // after windows.h, whose definitions it needs
// clang-format on

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "codepage/characters.h"
#include "platform/platform.h"

namespace platform {
namespace {

std::vector<std::string> arguments;

int crashStatus = 0;

HANDLE console = INVALID_HANDLE_VALUE;
bool consoleIsConsole = false;
WORD defaultAttributes = 0;
bool colourChanged = false;

std::string utf8Of(const wchar_t* wide) {
  int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  std::string text(size > 0 ? size - 1 : 0, '\0');
  if (size > 1) WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), size, nullptr, nullptr);
  return text;
}

std::wstring wideOf(const char* utf8, std::size_t count) {
  int length = static_cast<int>(count);
  // The conversion fails on an empty text, which has nothing to convert anyway.
  int size = length > 0 ? MultiByteToWideChar(CP_UTF8, 0, utf8, length, nullptr, 0) : 0;
  std::wstring text(static_cast<std::size_t>(size), L'\0');
  if (size > 0) MultiByteToWideChar(CP_UTF8, 0, utf8, length, text.data(), size);
  return text;
}

std::wstring wideOf(const char* utf8) {
  return wideOf(utf8, std::strlen(utf8));
}

bool writeAll(HANDLE handle, const char* bytes, std::size_t count) {
  while (count > 0) {
    DWORD chunk = count > 1u << 30 ? 1u << 30 : static_cast<DWORD>(count);
    DWORD written = 0;
    if (!WriteFile(handle, bytes, chunk, &written, nullptr) || written == 0) return false;
    bytes += written;
    count -= written;
  }
  return true;
}

BOOL WINAPI onInterrupt(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  ExitProcess(255);
}

// Without this a crash would end with a status of its own, which a judge could read as a
// verdict once cut to eight bits.
LONG WINAPI onCrash(EXCEPTION_POINTERS*) {
  ExitProcess(crashStatus);
}

OpenResult adoptForReading(HANDLE handle, FileHandle& file, std::int64_t& size) {
  LARGE_INTEGER bytes{};
  size =
      GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &bytes) ? bytes.QuadPart : 0;
  file = reinterpret_cast<FileHandle>(handle);
  return OpenResult::Opened;
}

}  // namespace

void startUp(int, char**, int crashExitStatus) {
  crashStatus = crashExitStatus;
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  SetUnhandledExceptionFilter(onCrash);
  SetConsoleCtrlHandler(onInterrupt, TRUE);
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 0; i < count; ++i) arguments.push_back(utf8Of(wide[i]));
  LocalFree(wide);
}

int argumentCount() {
  return arguments.empty() ? 0 : static_cast<int>(arguments.size()) - 1;
}

const char* argument(int index) {
  return index < static_cast<int>(arguments.size()) ? arguments[index].c_str() : nullptr;
}

// The C runtime's copy of the environment, in the ANSI code page: enough for the ASCII values
// that are read.
const char* environmentVariable(const char* name) {
  return std::getenv(name);
}

// Each wide character the code page lacks is "?", never a look-alike (☺ is not 0x01); so is each
// half of a character beyond the wide characters' 16 bits.
std::size_t nameForMessage(const char* name, char* bytes, std::size_t capacity) {
  std::size_t count = 0;
  for (wchar_t c : wideOf(name)) {
    if (count == capacity) break;
    int byte = cp866::byteOfCharacter(static_cast<char32_t>(c));
    bytes[count++] = byte < 0 ? '?' : static_cast<char>(byte);
  }
  return count;
}

void consoleSetUp() {
  console = GetStdHandle(STD_ERROR_HANDLE);
  DWORD mode = 0;
  CONSOLE_SCREEN_BUFFER_INFO info;
  consoleIsConsole = console != INVALID_HANDLE_VALUE && console != nullptr &&
                     GetConsoleMode(console, &mode) && GetConsoleScreenBufferInfo(console, &info);
  if (consoleIsConsole) defaultAttributes = info.wAttributes;
}

void consoleSetColour(int colour) {
  if (!consoleIsConsole) return;
  // The console's 16 colours are the program's colour numbers; the background stays.
  WORD background = defaultAttributes & 0x70;
  SetConsoleTextAttribute(console, static_cast<WORD>(background | (colour & 0x0F)));
  colourChanged = true;
}

// A failure is ignored: it must not change a verdict.
void consoleWrite(const char* utf8, std::size_t count) {
  if (!consoleIsConsole) {
    writeAll(console, utf8, count);
    return;
  }
  std::wstring wide = wideOf(utf8, count);
  DWORD written = 0;
  WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

void consoleTone() {
  if (consoleIsConsole) Beep(100, 30);
}

void consoleRestore() {
  if (colourChanged) SetConsoleTextAttribute(console, defaultAttributes);
  colourChanged = false;
}

OpenResult openForReading(const char* name, FileHandle& file, std::int64_t& size) {
  std::wstring wide = wideOf(name);
  HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    // A folder, too, fails here (access denied).
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? OpenResult::Missing
                                                                          : OpenResult::Failed;
  }
  return adoptForReading(handle, file, size);
}

OpenResult openStandardInput(FileHandle& file, std::int64_t& size) {
  HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
  if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return OpenResult::Failed;
  // A handle that is no file at all: standard input was closed.
  SetLastError(NO_ERROR);
  if (GetFileType(handle) == FILE_TYPE_UNKNOWN && GetLastError() != NO_ERROR)
    return OpenResult::Failed;
  return adoptForReading(handle, file, size);
}

std::ptrdiff_t readBlock(FileHandle file, unsigned char* buffer, std::size_t capacity) {
  DWORD count = 0;
  if (ReadFile(reinterpret_cast<HANDLE>(file), buffer, static_cast<DWORD>(capacity), &count,
               nullptr))
    return count;
  // A pipe whose writer has finished ends like a file.
  return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}

void closeFile(FileHandle file) {
  CloseHandle(reinterpret_cast<HANDLE>(file));
}

namespace {

bool identityOf(HANDLE handle, FileIdentity& identity) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(handle, &information)) return false;
  identity = {
      information.dwVolumeSerialNumber,
      static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 | information.nFileIndexLow};
  return true;
}

}  // namespace

bool identifyFile(const char* name, FileIdentity& identity) {
  if (name == nullptr) return false;
  // No access is asked for, so a file open elsewhere or unreadable still shows who it is; the
  // flag lets a folder be opened too.
  HANDLE handle =
      CreateFileW(wideOf(name).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool known = identityOf(handle, identity);
  CloseHandle(handle);
  return known;
}

bool identifyOpenFile(FileHandle file, FileIdentity& identity) {
  return identityOf(reinterpret_cast<HANDLE>(file), identity);
}

bool writeNewFile(const char* name, const char* bytes, std::size_t count) {
  HANDLE handle = CreateFileW(wideOf(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool written = writeAll(handle, bytes, count);
  return CloseHandle(handle) && written;
}

namespace {

// Opens the file itself, never what a link leads to: a link here is a reparse point, refused.
HANDLE openNotLinked(const std::wstring& name, DWORD disposition) {
  HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  BY_HANDLE_FILE_INFORMATION information;
  if (handle != INVALID_HANDLE_VALUE &&
      (!GetFileInformationByHandle(handle, &information) ||
       (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))) {
    CloseHandle(handle);
    return INVALID_HANDLE_VALUE;
  }
  return handle;
}

}  // namespace

std::size_t writeNewFilesNotLinked(const NewFile* files, std::size_t count) {
  HANDLE handles[MaxNewFiles];
  bool created[MaxNewFiles];
  if (count > MaxNewFiles) return 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Not truncated yet: an existing file keeps its bytes until every file is open.
    std::wstring name = wideOf(files[i].name);
    handles[i] = openNotLinked(name, CREATE_NEW);
    created[i] = handles[i] != INVALID_HANDLE_VALUE;
    if (!created[i] && GetLastError() == ERROR_FILE_EXISTS)
      handles[i] = openNotLinked(name, OPEN_EXISTING);
    if (handles[i] == INVALID_HANDLE_VALUE) {
      for (std::size_t j = 0; j < i; ++j) {
        CloseHandle(handles[j]);
        if (created[j]) DeleteFileW(wideOf(files[j].name).c_str());
      }
      return i;
    }
  }
  std::size_t failed = count;
  for (std::size_t i = 0; i < count; ++i) {
    bool written = SetEndOfFile(handles[i]) && writeAll(handles[i], files[i].bytes, files[i].count);
    if (!CloseHandle(handles[i]) || !written) failed = failed < i ? failed : i;
  }
  return failed;
}

bool writeStandardOutput(const char* bytes, std::size_t count) {
  return writeAll(GetStdHandle(STD_OUTPUT_HANDLE), bytes, count);
}

void writeStandardError(const char* bytes, std::size_t count) {
  writeAll(GetStdHandle(STD_ERROR_HANDLE), bytes, count);
}

}  // namespace platform
