// 16 bytes at a time in GCC's vector extensions (SSE2 on x86-64, NEON on aarch64): each lane
// counts its LFs in a byte, emptied into the total before it can overflow.
#include "framework/line_ends.h"

#include <cstdint>
#include <cstring>

std::size_t countLineEndsByLanes(const unsigned char* begin, const unsigned char* end) {
  typedef unsigned char Vector __attribute__((vector_size(16)));
  const Vector lineFeed = Vector{} + '\n';
  std::size_t count = 0;
  while (end - begin >= 16) {
    Vector lanes{};
    // A lane is 255 (minus one) where the byte is an LF, so at most 255 steps fit in a byte.
    for (int step = 0; step < 255 && end - begin >= 16; ++step, begin += 16) {
      Vector bytes;
      std::memcpy(&bytes, begin, sizeof bytes);
      Vector hits = bytes == lineFeed;
      lanes -= hits;
    }
    std::uint64_t half[2];
    std::memcpy(half, &lanes, sizeof half);
    for (std::uint64_t word : half)
      for (int byte = 0; byte < 8; ++byte) count += (word >> (8 * byte)) & 0xFF;
  }
  for (; begin != end; ++begin) count += *begin == '\n';
  return count;
}
