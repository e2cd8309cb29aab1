// CheckStream: the one way a check reads its three files. One character of lookahead, integers
// as whitespace-separated tokens under strict syntax and range rules, and every defect turned
// into a verdict whose blame depends on the file's role.
#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/char_set.h"
#include "framework/fault.h"
#include "framework/text.h"
#include "framework/verdict.h"
#include "platform/platform.h"

// As `lookahead`, the end of the text: no character is left. A byte 26 in a file ends it.
inline constexpr unsigned char EndMarker = 26;
// So no skip runs past the end of the text, nor past the end of a block's data.
static_assert(!WhitespaceSet.contains(EndMarker) && !BlankSet.contains(EndMarker));

// A place in a text: its line (counted from 1, each LF ending one) and its column (the byte's
// number in its line, from 1).
struct TextPlace {
  std::int64_t line;
  std::int64_t column;
};

class CheckStream {
 public:
  // Opens the file and loads its first character. A missing contestant's output ends the check;
  // a missing input or answer reads as empty. The whole name is opened; `name` shows it cut.
  void open(const char* fileName, StreamRole streamRole);
  // The contestant's output arriving on standard input, shown in messages as `shownName`.
  void openStandardInput(const Text& shownName);
  void close();

  bool eof() const { return lookahead == EndMarker; }
  // The lookahead; reading past the end ends the check.
  unsigned char currentChar();
  // Returns the lookahead and loads the next character.
  unsigned char nextChar();
  void skipChars(const CharSet& set) {
    if (set.contains(lookahead)) skipMembers(set);
  }
  // Skips `skip`, then collects up to 255 characters until a delimiter or the end.
  Text readToken(const CharSet& skip, const CharSet& delimiters);
  std::int32_t readLongInt() {
    std::int32_t value;
    return readPlainNumber(value) ? value : readNumberToken();
  }
  std::int16_t readInt() {
    std::int32_t value = readLongInt();
    if (value < INT16_MIN || value > INT16_MAX) numberTooLarge(value);
    return static_cast<std::int16_t>(value);
  }
  // Skips whitespace; true when nothing else is left.
  bool seekEof() {
    skipChars(WhitespaceSet);
    return eof();
  }
  bool eoln() const { return eof() || lookahead == '\r' || lookahead == '\n'; }
  // Skips blanks only, so it never passes a line end; true at a line end or the end.
  bool seekEoln();
  // Ends the check with a defect of the file: `outputVerdict` for the contestant's output, the
  // check's own failure (naming the file) for the input and the answer. `fault` is the same
  // defect as data; its file is this stream's.
  [[noreturn]] void streamError(const Text& message, Fault fault,
                                Verdict outputVerdict = VerdictPresentationError);

  // Where the token stands that reading is at or has just passed, and where reading stands;
  // meaningful only for a stream that counts lines.
  TextPlace tokenPlace() const;
  TextPlace readingPlace() const;

  static constexpr std::size_t BlockSize = 64 * 1024;

  Text name;
  StreamRole role = RoleInput;
  // Set before the open by a front end whose messages name the place of a fault: the stream then
  // counts the line ends of each block as it leaves it, since a pipe cannot be read again.
  bool countsLines = false;
  bool onStandardInput = false;
  unsigned char lookahead = EndMarker;
  platform::FileHandle file = 0;
  bool isOpen = false;
  // Saturated at the 32-bit maximum for larger files.
  std::int32_t fileSize = 0;

 private:
  static bool isDigit(unsigned char c) { return static_cast<unsigned>(c - '0') < 10; }

  // Most numbers are a few plain digits between whitespace inside one block: they are read
  // where they lie, and taken only if the number ends inside the block. Nine digits cannot
  // leave the range. False leaves the stream as it was, for readNumberToken.
  bool readPlainNumber(std::int32_t& number) {
    const unsigned char* next = cursor_;
    unsigned char first = lookahead;
    if (WhitespaceSet.contains(first)) {
      next = WhitespaceSet.skip(next);
      first = *next++;
    }
    if (!isDigit(first)) return false;
    std::uint32_t value = first - '0';
    const unsigned char* digit = next;
    while (digit - next < 8 && isDigit(*digit)) value = value * 10 + (*digit++ - '0');
    if (!WhitespaceSet.contains(*digit)) return false;
    lookahead = *digit;
    cursor_ = const_cast<unsigned char*>(digit) + 1;
    number = static_cast<std::int32_t>(value);
    return true;
  }
  // Any number token, with every rule of its syntax and range.
  std::int32_t readNumberToken();
  [[noreturn]] void numberTooLarge(std::int32_t value);
  void start(const Text& shownName, StreamRole streamRole, platform::OpenResult opened,
             std::int64_t size);
  void skipMembers(const CharSet& set);
  void loadNext();
  bool refill();
  // Adds the block, read to its end, to the counts below and empties it.
  void leaveBlock();
  TextPlace placeOf(const unsigned char* at, bool tokenStart) const;

  // The block read last; a byte 26 is kept just past its data, so that finding the end of the
  // block costs no test of its own while scanning, and the padding lets a skip read as far as
  // it may past it. Set up by `open`.
  unsigned char* cursor_;
  unsigned char* dataEnd_;
  unsigned char buffer_[BlockSize + CharSet::SkipReach];
  // What the blocks left behind leave to the place of a byte in this one, with countsLines: their
  // line ends, the bytes after the last of them, and the bytes of a token running on into this.
  std::int64_t linesBefore_ = 0;
  std::int64_t columnBefore_ = 0;
  std::int64_t tokenBefore_ = 0;
};
