/*
 * Reads the two limits from lines of text and writes them into other text in place of markers.
 * Zero stands for "not given yet" while parsing, which works because only positive values are
 * accepted.
 */
#include "problem/maker/limits.h"

#include <sstream>
#include <utility>

std::optional<Limits> parseLimits(const std::string& text) {
  Limits limits;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A '#' counts only in the first column, and a line of just spaces is not skipped but fails
    // the parse.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string key, rest;
    long value = 0;
    // Reading a further word must fail: "time_limit 2.5" leaves ".5" over and is refused. The
    // ceiling keeps the later cast to int in range.
    if (!(words >> key >> value) || words >> rest || value <= 0 || value > 1000000)
      return std::nullopt;
    int* field = key == "time_limit"     ? &limits.timeSeconds
                 : key == "memory_limit" ? &limits.memoryMiB
                                         : nullptr;
    if (field == nullptr || *field != 0) return std::nullopt;
    *field = static_cast<int>(value);
  }
  if (limits.timeSeconds == 0 || limits.memoryMiB == 0) return std::nullopt;
  return limits;
}

namespace {

const char TimePlaceholder[] = "{time_limit}";
const char MemoryPlaceholder[] = "{memory_limit}";

}  // namespace

std::string withLimits(std::string source, const Limits& limits) {
  const std::pair<std::string, int> fields[] = {{TimePlaceholder, limits.timeSeconds},
                                                {MemoryPlaceholder, limits.memoryMiB}};
  for (const auto& [placeholder, value] : fields)
    for (std::size_t at = source.find(placeholder); at != std::string::npos;
         at = source.find(placeholder, at))
      source.replace(at, placeholder.size(), std::to_string(value));
  return source;
}
