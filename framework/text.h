// Text: the system's byte string of at most 255 code page 866 characters. Every message,
// description and file name shown by the checker is one; building one never allocates, and a
// concatenation that would grow past the capacity keeps only its first 255 characters.
#pragma once

#include <cstddef>
#include <cstdint>

class Text {
 public:
  static constexpr std::size_t Capacity = 255;

  constexpr Text() {}
  // Every byte set, as a text built at compile time must be; see the _cp866 literal.
  struct FullyInitialised {};
  constexpr explicit Text(FullyInitialised) : bytes_{} {}
  // The first `count` bytes of `bytes`, cut to the capacity.
  constexpr Text(const char* bytes, std::size_t count) { append(bytes, count); }
  // A file name from the command line as messages show it.
  static Text fromName(const char* name);

  constexpr std::size_t size() const { return length_; }
  constexpr bool empty() const { return length_ == 0; }
  constexpr const char* data() const { return bytes_; }
  constexpr char operator[](std::size_t index) const { return bytes_[index]; }
  constexpr void clear() { length_ = 0; }

  constexpr Text& append(const char* bytes, std::size_t count) {
    std::size_t room = Capacity - length_;
    if (count > room) count = room;
    for (std::size_t i = 0; i < count; ++i) bytes_[length_ + i] = bytes[i];
    length_ = static_cast<std::uint8_t>(length_ + count);
    return *this;
  }
  constexpr Text& operator+=(const Text& tail) { return append(tail.bytes_, tail.length_); }
  constexpr Text& operator+=(char c) { return append(&c, 1); }

  friend constexpr Text operator+(Text head, const Text& tail) { return head += tail; }
  friend constexpr Text operator+(Text head, char c) { return head += c; }

 private:
  std::uint8_t length_ = 0;
  // Left uninitialised at run time: only the first `length_` bytes are ever read.
  char bytes_[Capacity];
};

// Plain decimal digits, with a leading minus sign when negative.
Text intToText(std::int64_t value);
