/*
 * Stops a fuzz target on a broken invariant, judges console text byte by byte, and keeps the
 * target's files in one temporary folder per process. A failed check prints its condition and
 * aborts, which the fuzzer records as a crash. The file helpers use the same check, so a folder or
 * write that fails also ends the run, while a file that cannot be opened reads as empty.
 */
#include "tests/fuzz/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

void fuzzFinding(const char* condition, const char* file, int line) {
  fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, condition);
  abort();
}

bool isSafeConsoleText(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if ((lead < 0x20 && lead != '\r' && lead != '\n') || lead == 0x7F) return false;
      ++i;
      continue;
    }
    // 0xC0 and 0xC1 could only begin overlong forms and 0x80..0xBF only continue a character, so
    // they get length 0.
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return false;
    // The shift leaves the lead's payload bits: 0x7F >> 2 is 0x1F, so 0xD0 0x9E gives 0x10 << 6 |
    // 0x1E, U+041E.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t j = 1; j < length; ++j) {
      unsigned char next = static_cast<unsigned char>(text[i + j]);
      if ((next & 0xC0) != 0x80) return false;
      c = c << 6 | (next & 0x3F);
    }
    // Overlong forms, surrogates and C1 controls are not clean text either.
    if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) ||
        (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || (c >= 0x80 && c < 0xA0))
      return false;
    i += length;
  }
  return true;
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

const std::string& scratchFolder() {
  static const std::string path = [] {
    char name[] = "/tmp/fuzz-XXXXXX";
    FUZZ_CHECK(mkdtemp(name) != nullptr);
    return std::string(name);
  }();
  // Registered after path is built, so at exit the folder is removed before path is destroyed.
  static const int removal = std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  });
  (void)removal;
  return path;
}

void writeFile(const std::string& path, const char* bytes, std::size_t count) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  FUZZ_CHECK(fd >= 0);
  FUZZ_CHECK(write(fd, bytes, count) == static_cast<ssize_t>(count));
  close(fd);
}

std::string readFile(const std::string& path) {
  std::string bytes;
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return bytes;
  char block[4096];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) bytes.append(block, n);
  close(fd);
  return bytes;
}
