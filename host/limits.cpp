// Reads a limits file strictly: a limit misspelt or given twice is a fault, not a default.
#include "host/limits.h"

#include <charconv>
#include <sstream>
#include <string>

#include "host/fault.h"
#include "host/shown.h"
#include "host/whole_file.h"

namespace {

// Beyond these a limit is a typing error, not a limit.
constexpr int MaxTimeSeconds = 3600;
// 1048576 MiB, which is 1 TiB.
constexpr int MaxMemoryMiB = 1 << 20;

// Returns 0 for anything but a whole number from 1 to `most`, so 0 is free to mean "no limit" to
// the caller.
int readLimit(const std::string& token, int most) {
  int value = 0;
  // from_chars reports overflow and stops at the first character that is no digit, so comparing
  // `end` refuses "10s".
  auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size() || value < 1 || value > most)
    return 0;
  return value;
}

}  // namespace

Limits readLimits(const std::filesystem::path& file) {
  Limits limits{0, 0};
  std::istringstream lines(readWholeFile(file));
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a "#", find gives npos and substr keeps the whole line.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string key, value, extra;
    // Blank and comment lines are passed over, but they are counted, so the line numbers in faults
    // stay right.
    if (!(words >> key)) continue;
    std::string where = shown(file) + ":" + std::to_string(number) + ": ";
    if (!(words >> value) || words >> extra)
      throw HostFault(where + "expected a name and a number");
    int* limit = key == "time_limit"     ? &limits.timeSeconds
                 : key == "memory_limit" ? &limits.memoryMiB
                                         : nullptr;
    if (limit == nullptr) throw HostFault(where + "no limit is named " + shown(key));
    // Still 0 means not given yet, since a limit once read is at least 1.
    if (*limit != 0) throw HostFault(where + shown(key) + " a second time");
    *limit = readLimit(value, limit == &limits.timeSeconds ? MaxTimeSeconds : MaxMemoryMiB);
    if (*limit == 0) throw HostFault(where + shown(value) + " is not a whole number in range");
  }
  if (limits.timeSeconds == 0 || limits.memoryMiB == 0)
    throw HostFault(shown(file) + ": needs both time_limit and memory_limit");
  return limits;
}
