// CharSet: a set of at most four bytes (whitespace, blanks), tested one byte at a time or
// skipped many bytes at a time, which is what lets a stream cross gigabytes of blanks at
// memory speed.
#pragma once

#include <cstddef>
#include <initializer_list>

class CharSet {
 public:
  static constexpr std::size_t MaxMembers = 4;
  // How far past the byte that stops it a skip may read.
  static constexpr std::size_t SkipReach = 128;

  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    if (members.size() > MaxMembers) throw "a CharSet holds at most four bytes";
    std::size_t lane = 0;
    for (unsigned char c : members) {
      members_[c] = true;
      lanes_[lane++] = c;
    }
    // Repeating a member leaves the set as it is and keeps the skip free of a count.
    for (; lane < MaxMembers && members.size() > 0; ++lane) lanes_[lane] = lanes_[0];
  }

  constexpr bool contains(unsigned char c) const { return members_[c]; }

  // The first byte from `p` on that is not in the set. It reads ahead in wide steps, so the
  // memory from the byte that stops it to SkipReach - 1 bytes further must be readable.
  const unsigned char* skip(const unsigned char* p) const { return contains(*p) ? skipRun(p) : p; }

 private:
  const unsigned char* skipRun(const unsigned char* p) const;

  bool members_[256] = {};
  unsigned char lanes_[MaxMembers] = {};
};

inline constexpr CharSet WhitespaceSet{'\t', '\n', '\r', ' '};
inline constexpr CharSet BlankSet{'\t', ' '};
inline constexpr CharSet EmptySet{};
