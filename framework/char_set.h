// CharSet: a set of at most four bytes (whitespace, blanks), tested one byte at a time or
// skipped sixteen bytes at a time, which is what lets a stream cross gigabytes of blanks at
// memory speed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

class CharSet {
 public:
  static constexpr std::size_t MaxMembers = 4;

  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    if (members.size() > MaxMembers) throw "a CharSet holds at most four bytes";
    std::size_t lane = 0;
    for (unsigned char c : members) {
      members_[c] = true;
      for (unsigned char& byte : lanes_[lane]) byte = c;
      ++lane;
    }
    // Repeating a member leaves the set as it is and keeps the skip free of a count.
    for (; lane < MaxMembers && members.size() > 0; ++lane)
      for (std::size_t i = 0; i < 16; ++i) lanes_[lane][i] = lanes_[0][i];
  }

  constexpr bool contains(unsigned char c) const { return members_[c]; }

  // How far past the byte that stops it a skip may read.
  static constexpr std::size_t SkipReach = 64;

  // The first byte from `p` on that is not in the set. Reads up to 64 bytes at a time, so the
  // memory from the byte that stops it to SkipReach - 1 bytes further must be readable.
  const unsigned char* skip(const unsigned char* p) const {
    if (!contains(*p)) return p;
    // Long runs are crossed 64 bytes a step, with one test for the whole step.
    while (allMembers(lanesOf(p) & lanesOf(p + 16) & lanesOf(p + 32) & lanesOf(p + 48))) p += 64;
    for (;; p += 16) {
      Bytes16 members = lanesOf(p);
      std::uint64_t half[2];
      std::memcpy(half, &members, sizeof half);
      // Lanes are all ones for a member; the first lane that is not, in memory order.
      if (~half[0] != 0) return p + __builtin_ctzll(~half[0]) / 8;
      if (~half[1] != 0) return p + 8 + __builtin_ctzll(~half[1]) / 8;
    }
  }

 private:
  typedef unsigned char Bytes16 __attribute__((vector_size(16)));

  // All ones in the lanes of the sixteen bytes at `p` that are members, zero in the others.
  Bytes16 lanesOf(const unsigned char* p) const {
    Bytes16 bytes, a, b, c, d;
    std::memcpy(&bytes, p, sizeof bytes);
    std::memcpy(&a, lanes_[0], 16);
    std::memcpy(&b, lanes_[1], 16);
    std::memcpy(&c, lanes_[2], 16);
    std::memcpy(&d, lanes_[3], 16);
    return (bytes == a) | (bytes == b) | (bytes == c) | (bytes == d);
  }
  static bool allMembers(Bytes16 lanes) {
    std::uint64_t half[2];
    std::memcpy(half, &lanes, sizeof half);
    return (half[0] & half[1]) == ~std::uint64_t{0};
  }

  bool members_[256] = {};
  // Each member sixteen times over, ready to compare with sixteen bytes.
  unsigned char lanes_[MaxMembers][16] = {};
};

inline constexpr CharSet WhitespaceSet{'\t', '\n', '\r', ' '};
inline constexpr CharSet BlankSet{'\t', ' '};
inline constexpr CharSet EmptySet{};
