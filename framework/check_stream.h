// CheckStream: the one way a check reads its three files. One character of lookahead, integers
// as whitespace-separated tokens under strict syntax and range rules, and every defect turned
// into a verdict whose blame depends on the file's role.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "framework/text.h"
#include "platform/platform.h"

enum StreamRole : std::uint8_t { RoleInput = 0, RoleOutput = 1, RoleAnswer = 2 };

// As `lookahead`, the end of the text: no character is left. A byte 26 in a file ends it.
inline constexpr unsigned char EndMarker = 26;

class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<unsigned char> members) {
    for (unsigned char c : members) bits_[c >> 6] |= std::uint64_t{1} << (c & 63);
  }
  constexpr bool contains(unsigned char c) const { return (bits_[c >> 6] >> (c & 63)) & 1; }

 private:
  std::uint64_t bits_[4] = {};
};

inline constexpr CharSet WhitespaceSet{'\t', '\n', '\r', ' '};
inline constexpr CharSet BlankSet{'\t', ' '};
inline constexpr CharSet EmptySet{};

class CheckStream {
 public:
  // Opens the file and loads its first character. A missing contestant's output ends the check;
  // a missing input or answer reads as empty. The whole name is opened; `name` shows it cut.
  void open(const char* fileName, StreamRole streamRole);
  void close();

  bool eof() const { return lookahead == EndMarker; }
  // The lookahead; reading past the end ends the check.
  unsigned char currentChar();
  // Returns the lookahead and loads the next character.
  unsigned char nextChar();
  void skipChars(const CharSet& set);
  // Skips `skip`, then collects up to 255 characters until a delimiter or the end.
  Text readToken(const CharSet& skip, const CharSet& delimiters);
  std::int32_t readLongInt();
  std::int16_t readInt();
  // Skips whitespace; true when nothing else is left.
  bool seekEof();
  bool eoln() const { return eof() || lookahead == '\r' || lookahead == '\n'; }
  // Skips blanks only, so it never passes a line end; true at a line end or the end.
  bool seekEoln();
  // Ends the check: the contestant's fault for the output, the check's own failure (naming the
  // file) for the input and the answer.
  [[noreturn]] void streamError(const Text& message, std::int8_t code);

  static constexpr std::size_t BlockSize = 64 * 1024;

  Text name;
  StreamRole role = RoleInput;
  unsigned char lookahead = EndMarker;
  platform::FileHandle file = 0;
  bool isOpen = false;
  // Saturated at the 32-bit maximum for larger files.
  std::int32_t fileSize = 0;

 private:
  void loadNext();
  bool refill();

  // The block read last; a byte 26 is kept just past its data, so that finding the end of the
  // block costs no test of its own while scanning. Set up by `open`.
  unsigned char* cursor;
  unsigned char* dataEnd;
  unsigned char buffer[BlockSize + 1];
};
