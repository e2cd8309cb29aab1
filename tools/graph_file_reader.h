// The problem-setter tools' reader of a graph's file (an input or an answer), stricter than the
// checker's, so that every judge reads a test the same way: lines ended by LF alone, none empty,
// tokens of at most 32 bytes with a single space between two of them and none before the first
// or after the last, no tab and no CR anywhere. Each token comes with its line and column.
// Nothing relies on a file's recorded size, so pipes and files past 2 GiB read alike. Every
// fault ends the run at once with one line on standard error, FILE:LINE:COLUMN: what, and exit
// status 1.
#pragma once

#include <cstdint>
#include <memory>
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
  ~GraphFileReader();
  GraphFileReader(const GraphFileReader&) = delete;
  GraphFileReader& operator=(const GraphFileReader&) = delete;

  // Starts the next line; false at the end of the file. The line before must have been read to
  // its end (nextToken gave false). Faults on an empty line and a space at a line's start.
  bool nextLine();
  // Reads the next token of the line; false once the line has ended, its LF read. Faults on a
  // token too long, a tab, a CR, a second space, a space at the line's end, and a last line
  // without its LF.
  bool nextToken();
  // The token read last, exactly as read, and where it begins.
  const std::string& token() const { return token_; }
  Position tokenStart() const { return tokenStart_; }
  // Where reading stands: past the last token, or at the start of the line after it.
  Position here() const { return here_; }

  [[noreturn]] void fault(Position at, const std::string& what) const;
  // A fault of the file as a whole: "FILE: what".
  [[noreturn]] void fault(const std::string& what) const;

 private:
  // The next byte, or -1 at the end of the file; take() also moves past it.
  int peek();
  int take();
  // The bytes that may not be in a token.
  void refuseLayoutByte(int byte) const;

  const char* shownName_;
  platform::FileHandle file_ = 0;
  // On the heap: the tools run with a stack of 64 KiB.
  static constexpr std::size_t BufferSize = 64 * 1024;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  bool lineEnded_ = true;
  bool tokenRead_ = false;  // on the current line
  std::string token_;
  Position tokenStart_;
  Position here_;
};
