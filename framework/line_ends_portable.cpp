// The count on every other processor: the 16-byte lanes, which GCC turns into the processor's
// own vector instructions.
#include "framework/line_ends.h"

std::size_t countLineEnds(const unsigned char* begin, const unsigned char* end) {
  return countLineEndsByLanes(begin, end);
}
