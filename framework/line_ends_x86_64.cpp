// The count on x86-64: 32 bytes at a time where the processor has AVX2, each lane counting its
// LFs in a byte that is summed before it can overflow; elsewhere the 16-byte lanes.
#include <immintrin.h>

#include <cstdint>

#include "framework/line_ends.h"

namespace {

[[gnu::target("avx2")]] std::size_t countLineEndsAvx2(const unsigned char* begin,
                                                      const unsigned char* end) {
  const __m256i lineFeed = _mm256_set1_epi8('\n');
  std::size_t count = 0;
  while (end - begin >= 32) {
    __m256i lanes = _mm256_setzero_si256();
    // An LF lane is -1, so at most 255 steps fit in a byte.
    for (int step = 0; step < 255 && end - begin >= 32; ++step, begin += 32) {
      __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(begin));
      lanes = _mm256_sub_epi8(lanes, _mm256_cmpeq_epi8(bytes, lineFeed));
    }
    __m256i sums = _mm256_sad_epu8(lanes, _mm256_setzero_si256());
    count += static_cast<std::uint64_t>(_mm256_extract_epi64(sums, 0)) +
             static_cast<std::uint64_t>(_mm256_extract_epi64(sums, 1)) +
             static_cast<std::uint64_t>(_mm256_extract_epi64(sums, 2)) +
             static_cast<std::uint64_t>(_mm256_extract_epi64(sums, 3));
  }
  return count + countLineEndsByLanes(begin, end);
}

}  // namespace

std::size_t countLineEnds(const unsigned char* begin, const unsigned char* end) {
  return __builtin_cpu_supports("avx2") ? countLineEndsAvx2(begin, end)
                                        : countLineEndsByLanes(begin, end);
}
