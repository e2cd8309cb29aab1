// The problem-setter tools' reader of a graph's file (an input or an answer), stricter than the
// checker's: tokens of at most 32 bytes between blanks (spaces, tabs) and line ends (LF or CR LF),
// with the line and column where each begins. A byte 26 ends the text, as for the checker, and must
// be the file's last byte. Nothing relies on a file's recorded size, so pipes and files past 2 GiB
// read alike. Every fault ends the run at once with one line on standard error, FILE:LINE:COLUMN:
// what, and exit status 1.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

struct Position {
  std::int64_t line = 1;
  std::int64_t column = 1;
};

class GraphFileReader {
 public:
  static constexpr std::size_t MaxToken = 32;

  // Opens the file, or standard input for the name "-"; one that cannot be opened is the fault
  // "FILE: cannot open: reason".
  explicit GraphFileReader(const char* name);

  // Reads the next token; false at the end of the text. Faults on a token too long, a lone CR
  // and anything after a byte 26.
  bool next();
  // The token read last, exactly as read, and where it begins.
  const std::string& token() const { return token_; }
  Position tokenStart() const { return tokenStart_; }
  // Where reading stands: past the last token, or at the end of the text.
  Position here() const { return here_; }

  // After the last token: the last line must have its line end.
  void expectLineEndAtEnd();

  [[noreturn]] void fault(Position at, const std::string& what) const;

 private:
  // The next byte, or -1 at the end of the file; take() also moves past it.
  int peek();
  int take();

  const char* shownName_;
  platform::FileHandle file_ = 0;
  unsigned char buffer_[64 * 1024];
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;  // of the text: a byte 26 or the end of the file was reached
  int lastByte_ = -1;   // before the end of the text
  std::string token_;
  Position tokenStart_;
  Position here_;
};
