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
  // The members must differ in their low four bits, so that each has a slot of its own in the
  // table that the wide skip looks bytes up in, and be below 0x80, which that lookup never
  // finds.
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    // A slot holds a byte whose low bits are not the slot's own until a member takes it, so
    // that no byte is found in a slot nobody took.
    for (unsigned slot = 0; slot < 16; ++slot) bySlot_[slot] = static_cast<unsigned char>(slot ^ 1);
    std::size_t lane = 0;
    for (unsigned char c : members) {
      if (lane == MaxMembers) throw "a CharSet holds at most four bytes";
      if (c >= 0x80) throw "CharSet members are below 0x80";
      if (bySlot_[c & 15] == c || members_[c]) throw "CharSet members share their low four bits";
      members_[c] = true;
      bySlot_[c & 15] = c;
      lanes_[lane++] = c;
    }
    // Repeating a member leaves the set as it is and keeps the skip free of a count.
    for (; lane < MaxMembers && members.size() > 0; ++lane) lanes_[lane] = lanes_[0];
  }

  constexpr bool contains(unsigned char c) const { return members_[c]; }

  // The first byte from `p` on that is not in the set. It reads ahead in wide steps, so the
  // memory from the byte that stops it to SkipReach - 1 bytes further must be readable.
  const unsigned char* skip(const unsigned char* p) const { return contains(*p) ? skipRun(p) : p; }

  // The ways of crossing a run, as skip() picks one for the processor: by comparing with each
  // member (any processor) and by the slot table (x86-64 with AVX2; built for x86-64 only).
  const unsigned char* skipRunByLanes(const unsigned char* p) const;
  const unsigned char* skipRunBySlots(const unsigned char* p) const;

 private:
  const unsigned char* skipRun(const unsigned char* p) const;

  bool members_[256] = {};
  // bySlot_[c & 15] == c exactly for the members c.
  unsigned char bySlot_[16] = {};
  unsigned char lanes_[MaxMembers] = {};
};

inline constexpr CharSet WhitespaceSet{'\t', '\n', '\r', ' '};
inline constexpr CharSet BlankSet{'\t', ' '};
inline constexpr CharSet EmptySet{};
