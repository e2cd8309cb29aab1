// The skip on x86-64: where the processor has AVX2, 32 bytes at a time, each looked up in the
// set's slot table by its low four bits; elsewhere the 16-byte compare that every x86-64 has.
#include <immintrin.h>

#include "framework/char_set.h"

namespace {

constexpr std::size_t Step = CharSet::SkipReach;

// Ones in the lanes of the 32 bytes at q that are members: a byte whose own slot holds it.
[[gnu::target("avx2")]] inline __m256i memberLanes(__m256i slots, const unsigned char* q) {
  __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
  // A byte of 0x80 or more looks up zero, which is never that byte.
  return _mm256_cmpeq_epi8(_mm256_shuffle_epi8(slots, bytes), bytes);
}

[[gnu::target("avx2")]] const unsigned char* skipMembersAvx2(const unsigned char* p,
                                                             const unsigned char* bySlot) {
  __m256i slots =
      _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bySlot)));
  // Long runs are crossed a whole step at a time, with one test for the step.
  static_assert(Step == 4 * 32);
  for (;; p += Step) {
    __m256i all =
        _mm256_and_si256(_mm256_and_si256(memberLanes(slots, p), memberLanes(slots, p + 32)),
                         _mm256_and_si256(memberLanes(slots, p + 64), memberLanes(slots, p + 96)));
    if (_mm256_movemask_epi8(all) != -1) break;
  }
  for (;; p += 32) {
    unsigned outside = ~static_cast<unsigned>(_mm256_movemask_epi8(memberLanes(slots, p)));
    if (outside != 0) return p + __builtin_ctz(outside);
  }
}

}  // namespace

const unsigned char* CharSet::skipRunBySlots(const unsigned char* p) const {
  return skipMembersAvx2(p, bySlot_);
}

const unsigned char* CharSet::skipRun(const unsigned char* p) const {
  // A test of a word that the runtime filled in at start-up.
  return __builtin_cpu_supports("avx2") ? skipRunBySlots(p) : skipRunByLanes(p);
}
