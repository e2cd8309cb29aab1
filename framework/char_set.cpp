// The wide skip over a run of set members: 32 bytes a compare where the processor has AVX2,
// 16 (SSE2, which every x86-64 has) elsewhere, chosen once per run.
#include "framework/char_set.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t Step = CharSet::SkipReach;

template <std::size_t Width>
struct Lanes {
  typedef unsigned char Vector __attribute__((vector_size(Width)));
  Vector a, b, c, d;

  // All ones in the lanes of the bytes at q that are members, zero in the others. (Given back
  // through a reference: a wide vector is never passed by value outside its target.)
  [[gnu::always_inline]] void operator()(const unsigned char* q, Vector& hits) const {
    Vector bytes;
    std::memcpy(&bytes, q, Width);
    hits = (bytes == a) | (bytes == b) | (bytes == c) | (bytes == d);
  }
};

template <std::size_t Width>
[[gnu::always_inline]] inline const unsigned char* skipMembersOf(const unsigned char* p,
                                                                 const unsigned char* lanes) {
  using Vector = typename Lanes<Width>::Vector;
  const Lanes<Width> members{Vector{} + lanes[0], Vector{} + lanes[1], Vector{} + lanes[2],
                             Vector{} + lanes[3]};
  constexpr std::size_t Words = Width / 8;
  // Long runs are crossed a whole step at a time, with one test for the step.
  for (;; p += Step) {
    Vector all, hits;
    members(p, all);
    for (std::size_t at = Width; at < Step; at += Width) {
      members(p + at, hits);
      all &= hits;
    }
    std::uint64_t word[Words];
    std::memcpy(word, &all, Width);
    std::uint64_t joined = ~std::uint64_t{0};
    for (std::uint64_t w : word) joined &= w;
    if (joined != ~std::uint64_t{0}) break;
  }
  for (;; p += Width) {
    Vector hits;
    members(p, hits);
    std::uint64_t word[Words];
    std::memcpy(word, &hits, Width);
    // The first lane that is not all ones, in memory order.
    for (std::size_t i = 0; i < Words; ++i)
      if (~word[i] != 0) return p + 8 * i + __builtin_ctzll(~word[i]) / 8;
  }
}

[[gnu::target("avx2")]] const unsigned char* skipMembersAvx2(const unsigned char* p,
                                                             const unsigned char* lanes) {
  return skipMembersOf<32>(p, lanes);
}

const unsigned char* skipMembersSse2(const unsigned char* p, const unsigned char* lanes) {
  return skipMembersOf<16>(p, lanes);
}

}  // namespace

const unsigned char* CharSet::skipRun(const unsigned char* p) const {
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide ? skipMembersAvx2(p, lanes_) : skipMembersSse2(p, lanes_);
}
