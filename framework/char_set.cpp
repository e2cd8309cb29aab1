// The wide skip that every processor has: 16 bytes at a time compared with each member, in GCC's
// vector extensions (SSE2 on x86-64, NEON on aarch64). Which skip a run takes is chosen by a file
// of its own per processor, picked by the build.
#include "framework/char_set.h"

#include <cstdint>
#include <cstring>

const unsigned char* CharSet::skipRunByLanes(const unsigned char* p) const {
  typedef unsigned char Vector __attribute__((vector_size(16)));
  const Vector a = Vector{} + lanes_[0], b = Vector{} + lanes_[1];
  const Vector c = Vector{} + lanes_[2], d = Vector{} + lanes_[3];
  for (;; p += 16) {
    Vector bytes;
    std::memcpy(&bytes, p, sizeof bytes);
    Vector hits = (bytes == a) | (bytes == b) | (bytes == c) | (bytes == d);
    std::uint64_t half[2];
    std::memcpy(half, &hits, sizeof half);
    // Lanes are all ones for a member; the first lane that is not, in memory order (both
    // processors built for are little-endian).
    if (~half[0] != 0) return p + __builtin_ctzll(~half[0]) / 8;
    if (~half[1] != 0) return p + 8 + __builtin_ctzll(~half[1]) / 8;
  }
}
