/*
 * Fills the limits into a text by substituting two fixed markers wherever they occur, leaving
 * other text in braces as it was.
 */
#include "problem/maker/limit_placeholders.h"

#include <utility>

namespace {

const char TimePlaceholder[] = "{time_limit}";
const char MemoryPlaceholder[] = "{memory_limit}";

}  // namespace

std::string withLimits(std::string source, const Limits& limits) {
  const std::pair<std::string, int> fields[] = {{TimePlaceholder, limits.timeSeconds},
                                                {MemoryPlaceholder, limits.memoryMiB}};
  // Each search resumes where the number was put; digits hold no brace, so they cannot match
  // again.
  for (const auto& [placeholder, value] : fields)
    for (std::size_t at = source.find(placeholder); at != std::string::npos;
         at = source.find(placeholder, at))
      source.replace(at, placeholder.size(), std::to_string(value));
  return source;
}
