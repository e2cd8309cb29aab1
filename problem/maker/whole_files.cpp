/*
 * Reads files as raw bytes and quotes paths for the shell.
 */
#include "problem/maker/whole_files.h"

#include <fstream>
#include <iterator>

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // An error midway would otherwise pass for a shorter file.
  if (file.bad()) return std::nullopt;
  return bytes;
}

std::string shellWord(const std::filesystem::path& path) {
  std::string result = "'";
  // A quote closes the word, adds an escaped quote and reopens it.
  for (char c : std::filesystem::absolute(path).string())
    result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}
