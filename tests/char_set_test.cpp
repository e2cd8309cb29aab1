// The wide skips over runs of set members, both of them whatever the processor here would pick,
// against a byte-by-byte scan: long and short runs, and near misses that share a member's low
// four bits or differ from one by a single bit.
#include "framework/char_set.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

struct NamedSet {
  const char* label;
  const CharSet& set;
};

const NamedSet Sets[] = {{"whitespace", WhitespaceSet}, {"blanks", BlankSet}};

const unsigned char NearMisses[] = {0,  1,  8,  11, 12,   14,   25,   26,   29,   31,
                                    33, 41, 42, 45, 0x89, 0x8A, 0x8D, 0xA0, 0xFF, '0'};

using Skip = const unsigned char* (CharSet::*)(const unsigned char*) const;

void expectSameAsByteByByte(Skip skip) {
  std::mt19937 random(2026);
  for (const NamedSet& s : Sets) {
    SCOPED_TRACE(s.label);
    std::vector<unsigned char> members;
    for (int c = 0; c < 256; ++c)
      if (s.set.contains(static_cast<unsigned char>(c)))
        members.push_back(static_cast<unsigned char>(c));
    for (int trial = 0; trial < 200; ++trial) {
      // Runs of members of every length up to a few steps, broken by single outsiders.
      constexpr std::size_t Size = 2048;
      std::vector<unsigned char> bytes(Size + CharSet::SkipReach, 0);
      std::size_t at = 0;
      while (at < Size) {
        std::size_t run = random() % (trial % 2 ? 400 : 40);
        for (std::size_t i = 0; i < run && at < Size; ++i)
          bytes[at++] = members[random() % members.size()];
        if (at < Size) bytes[at++] = NearMisses[random() % sizeof NearMisses];
      }
      bytes[Size - 1] = 26;  // the block's end marker, outside every set
      for (std::size_t start = 0; start < Size; start += 1 + random() % 7) {
        const unsigned char* expected = &bytes[start];
        while (s.set.contains(*expected)) ++expected;
        if (!s.set.contains(bytes[start])) continue;
        ASSERT_EQ((s.set.*skip)(&bytes[start]) - bytes.data(), expected - bytes.data())
            << "trial " << trial << ", start " << start;
      }
    }
  }
}

TEST(CharSet, SkipByLanesMatchesByteByByte) {
  expectSameAsByteByByte(&CharSet::skipRunByLanes);
}

TEST(CharSet, SkipBySlotsMatchesByteByByte) {
  if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "this processor has no AVX2";
  expectSameAsByteByByte(&CharSet::skipRunBySlots);
}

TEST(CharSet, Membership) {
  for (int c = 0; c < 256; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(WhitespaceSet.contains(c), c == 9 || c == 10 || c == 13 || c == 32);
    EXPECT_EQ(BlankSet.contains(c), c == 9 || c == 32);
    EXPECT_FALSE(EmptySet.contains(c));
  }
}

}  // namespace
