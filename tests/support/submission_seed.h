// The seed a wrong submission's random numbers start from, read from its source, where the
// search's models of it must start too; 0 where the source has none.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

inline std::uint64_t submissionSeed(const char* sourcePath) {
  std::ifstream file(sourcePath, std::ios::binary);
  std::string source{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::size_t at = source.find("state = 0x");
  return at == std::string::npos ? 0 : std::stoull(source.substr(at + 10), nullptr, 16);
}
