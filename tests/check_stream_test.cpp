// The check stream inside the test process: integer syntax and range, the lookahead operations,
// the end of the text (a byte 26, block boundaries, large files) and how every defect is blamed
// on the file's role, each seen as the exact console line and exit status of the run's end.
#include "framework/check_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/report.h"
#include "framework/start_up.h"
#include "tests/support/cp866_bytes.h"
#include "tests/support/in_process.h"
#include "tests/support/temp_dir.h"

namespace {

// Padding built from this constant follows the stream's own block size, so a case that puts a byte
// at a block boundary still does so if the size changes.
constexpr std::size_t Block = CheckStream::BlockSize;

// A role with the global stream that serves it. The label does double duty: it heads the failure
// trace and is the name readFile gives the file. The stream is held by reference, so the cases
// open the same object again and again, and each must find nothing left over from the one before.
struct RoleStream {
  const char* label;
  StreamRole role;
  CheckStream& stream;
};

// Tests that need a single role pick it by index: 0 the input, 1 the output, 2 the answer.
// Reordering the rows would silently change the role they run under.
const RoleStream Roles[] = {
    {"input", RoleInput, inputStream},
    {"output", RoleOutput, outputStream},
    {"answer", RoleAnswer, answerStream},
};

const std::string NotAnInteger = "ожидалось целое число";
const std::string UnexpectedEnd = "Неожиданный конец файла, ожидалось целое число";
const std::string TooLarge = "Слишком большое число (ожидалось Integer)";
// The wording speaks of the input file, yet the same text is expected for all three roles; the
// role shows only in what expectBlame puts around it.
const std::string TooLong = "Слишком длинная строка во входном файле";
const std::string PastTheEnd = "Чтение после конца файла";

// The token goes in as the console shows it, which may differ from the file's bytes:
// malformed("5x") gives Вместо "5x" ожидалось целое число.
std::string malformed(const std::string& shownToken) {
  return "Вместо \"" + shownToken + "\" " + NotAnInteger;
}

// A failure of the check itself, whatever the role.
void expectFailure(const RunEnd& end, const std::string& message) {
  // The console is compared whole, so a second message or a verdict printed besides the failure
  // breaks the test too. The space before the line end belongs to the format.
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, "ОШИБКА " + message + " \r\n");
}

// A defect of the file's contents: the contestant's fault in the output, otherwise the check's
// own failure naming the file.
void expectBlame(const RunEnd& end, StreamRole role, const std::string& message,
                 const std::string& path) {
  // One message takes two shapes. For the output, the status is 2 and the line starts with PE and
  // names no file; for the input or the answer, the status is 5 and the path follows in brackets.
  // So a wrong path goes unnoticed for the output.
  if (role == RoleOutput) {
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, "PE Неверный формат вывода " + message + " \r\n");
  } else {
    expectFailure(end, message + " (" + path + ")");
  }
}

// GoogleTest makes a new fixture for each test, hence a folder of its own, while the cases inside
// one test share that folder and reuse the same file names. readFile keeps the path it wrote,
// because the expected messages name it after the run is over.
class CheckStreamTest : public ::testing::Test {
 protected:
  // Writes `bytes` as the role's file and runs `reads` on the stream opened over it.
  RunEnd readFile(const RoleStream& r, const std::string& bytes,
                  const std::function<void(CheckStream&)>& reads) {
    path = dir.write(r.label, bytes);
    // The stream is opened inside the run, so a defect that open itself reports lands in the same
    // RunEnd as one found by a read.
    return runInProcess([&] {
      r.stream.open(path.c_str(), r.role);
      reads(r.stream);
    });
  }

  TempDir dir;
  std::string path;
};

// What reading a token as an integer gives: its value, or the defect that ends the run.
struct Read {
  // When ok is true only value counts, otherwise only fault; the two helpers below fill the unused
  // one with an empty text or 0.
  bool ok;
  std::int32_t value;
  std::string fault;
};

Read value(std::int32_t v) {
  return {true, v, ""};
}

Read fault(const std::string& message) {
  return {false, 0, message};
}

// One token with what each of the two reads must make of it. They part where a number fits 32 bits
// but not 16: readLongInt gives 32768, readInt reports it as too large.
struct IntegerCase {
  const char* token;
  Read byReadLongInt;
  Read byReadInt;
};

// A hexadecimal token is taken as a 32-bit signed number before readInt's 16-bit range applies. So
// $FFFF8000 is -32768 and passes both reads, while $FFFF is 65535, not -1, and is too large for
// readInt. A minus negates the signed value: -$FFFFFFFF is -(-1) = 1, and -$80000000 stays at
// INT32_MIN, whose negation does not fit 32 bits. Leading zeros count for nothing in either base:
// $00000000000000FFFFFFFF is still -1, while $100000000 needs a 33rd bit and is malformed.
const IntegerCase IntegerCases[] = {
    // Decimal
    {"0", value(0), value(0)},
    {"-0", value(0), value(0)},
    {"007", value(7), value(7)},
    {"+5", value(5), value(5)},
    {"-5", value(-5), value(-5)},
    {"000032767", value(INT16_MAX), value(INT16_MAX)},
    // The 16-bit limits and one beyond
    {"32767", value(INT16_MAX), value(INT16_MAX)},
    {"32768", value(32768), fault(TooLarge)},
    {"-32768", value(INT16_MIN), value(INT16_MIN)},
    {"-32769", value(-32769), fault(TooLarge)},
    // The 32-bit limits and one beyond: outside 32 bits a token is no integer at all, not merely
    // too large
    {"2147483647", value(INT32_MAX), fault(TooLarge)},
    {"2147483648", fault(malformed("2147483648")), fault(malformed("2147483648"))},
    {"+2147483647", value(INT32_MAX), fault(TooLarge)},
    {"+2147483648", fault(malformed("+2147483648")), fault(malformed("+2147483648"))},
    {"-2147483648", value(INT32_MIN), fault(TooLarge)},
    {"-2147483649", fault(malformed("-2147483649")), fault(malformed("-2147483649"))},
    {"0000000000000000002147483647", value(INT32_MAX), fault(TooLarge)},
    {"0002147483648", fault(malformed("0002147483648")), fault(malformed("0002147483648"))},
    {"-00000000000000000002147483648", value(INT32_MIN), fault(TooLarge)},
    {"99999999999999999999", fault(malformed("99999999999999999999")),
     fault(malformed("99999999999999999999"))},
    // Hexadecimal after "$": a 32-bit two's-complement pattern
    {"$1F", value(31), value(31)},
    {"$1f", value(31), value(31)},
    {"$aBcDe", value(0xABCDE), fault(TooLarge)},
    {"$0", value(0), value(0)},
    {"-$10", value(-16), value(-16)},
    {"-$FFFFFFFF", value(1), value(1)},
    {"$FFFFFFFF", value(-1), value(-1)},
    {"$00000000000000FFFFFFFF", value(-1), value(-1)},
    // ... at the 16-bit limits and one beyond
    {"$7FFF", value(INT16_MAX), value(INT16_MAX)},
    {"$8000", value(32768), fault(TooLarge)},
    {"-$8000", value(INT16_MIN), value(INT16_MIN)},
    {"$FFFF8000", value(INT16_MIN), value(INT16_MIN)},
    {"$FFFF7FFF", value(-32769), fault(TooLarge)},
    {"$FFFF", value(65535), fault(TooLarge)},
    // ... at the 32-bit limits and beyond
    {"+$7FFFFFFF", value(INT32_MAX), fault(TooLarge)},
    {"$80000000", value(INT32_MIN), fault(TooLarge)},
    {"-$80000000", value(INT32_MIN), fault(TooLarge)},
    {"$100000000", fault(malformed("$100000000")), fault(malformed("$100000000"))},
    {"$FFFFFFFFF", fault(malformed("$FFFFFFFFF")), fault(malformed("$FFFFFFFFF"))},
};

// Every token through both reads, in every role: a value leaves nothing but the end behind; a
// defect is blamed on the file's role.
TEST_F(CheckStreamTest, IntegerTokens) {
  for (const RoleStream& r : Roles) {
    for (const IntegerCase& c : IntegerCases) {
      for (bool byReadInt : {false, true}) {
        SCOPED_TRACE(std::string(r.label) + ": " + c.token + (byReadInt ? " by readInt" : ""));
        const Read& want = byReadInt ? c.byReadInt : c.byReadLongInt;
        std::int32_t value = 0;
        bool rest = false;
        RunEnd end = readFile(r, c.token, [&](CheckStream& s) {
          value = byReadInt ? s.readInt() : s.readLongInt();
          // The end must come right after the number: a read that stopped inside the token would
          // leave characters here and make this false. When the read ends the run, this line is
          // not reached.
          rest = s.seekEof();
        });
        if (want.ok) {
          EXPECT_FALSE(end.ended) << end.console;
          EXPECT_EQ(value, want.value);
          EXPECT_TRUE(rest);
        } else {
          expectBlame(end, r.role, want.fault, path);
        }
      }
    }
  }
}

TEST_F(CheckStreamTest, EveryWhitespaceSeparatesTokens) {
  std::vector<std::int32_t> values;
  // Each of the four whitespace characters stands alone between two numbers once, then three of
  // them come mixed. The blanks at both ends make seekEof skip before the first number and see the
  // end after the last, where one more readLongInt would end the run.
  RunEnd end = readFile(Roles[0], "\t\r\n 1\t2\n3\r4 5\r\n\t-6 \t", [&](CheckStream& s) {
    while (!s.seekEof()) values.push_back(s.readLongInt());
  });
  EXPECT_FALSE(end.ended) << end.console;
  EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2, 3, 4, 5, -6}));
}

TEST_F(CheckStreamTest, MalformedTokenIsQuotedWholeAndBlamedOnItsFile) {
  struct Case {
    const char* label;
    std::string bytes;
    std::string shown;  // the token as the console shows it
  };
  // In " - 1" the blank ends the token, so the minus alone is quoted, without the 1. Control bytes
  // appear as their glyphs, form feed as ♀ and vertical tab as ♂, and a zero byte as a space. That
  // last row passes its length, 2, because a string made from the literal alone would stop before
  // the zero byte.
  const Case cases[] = {
      {"lone plus", "+", "+"},
      {"lone minus", " - 1", "-"},
      {"lone dollar", "$", "$"},
      {"plus and dollar", "+$", "+$"},
      {"minus and dollar", "-$\n", "-$"},
      {"trailing letter", "5x", "5x"},
      {"letters inside", "12345x67890", "12345x67890"},
      {"c-style hex", "0x1F", "0x1F"},
      {"fraction", "1.0", "1.0"},
      {"thousands separator", "1,000", "1,000"},
      {"non-hex digit", "$1G", "$1G"},
      {"sign after dollar", "$-1", "$-1"},
      {"dollar after digits", "1$F", "1$F"},
      {"double sign", "--1", "--1"},
      {"mixed signs", "+-1", "+-1"},
      {"sign at the end", "1-", "1-"},
      {"form feed is not whitespace", "1\f2", "1♀2"},
      {"vertical tab is not whitespace", "\v7", "♂7"},
      {"zero byte is part of the token", std::string("7\0", 2), "7 "},
      {"code page 866 letters", bytesOf("пять"_cp866), "пять"},
  };
  for (const RoleStream& r : Roles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(r.label) + ": " + c.label);
      RunEnd end = readFile(r, c.bytes, [](CheckStream& s) { s.readLongInt(); });
      expectBlame(end, r.role, malformed(c.shown), path);
    }
  }
}

TEST_F(CheckStreamTest, EndOfTextWhereAnIntegerIsExpected) {
  struct Case {
    const char* label;
    std::string bytes;
    int readsBefore;  // integers read successfully first
  };
  // A byte 26 followed by a digit is written as two adjacent literals: a hexadecimal escape takes
  // every hex digit after it, so "\x1a7" would not be byte 26 and then a 7.
  const Case cases[] = {
      {"empty file", "", 0},
      {"only whitespace", " \t\r\n\r\n  ", 0},
      {"byte 26 first",
       "\x1a"
       "7",
       0},
      {"whitespace then byte 26", "  \n\x1a 7", 0},
      {"after the last number", "5 \n", 1},
      {"after a number cut by byte 26", "5\x1a 6", 1},
  };
  for (const RoleStream& r : Roles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(r.label) + ": " + c.label);
      RunEnd end = readFile(r, c.bytes, [&](CheckStream& s) {
        for (int i = 0; i < c.readsBefore; ++i) s.readInt();
        s.readInt();
      });
      expectBlame(end, r.role, UnexpectedEnd, path);
    }
  }
}

// nextChar returns the character that was the lookahead and then moves on: after it gives 'a', the
// lookahead is 'b'. The flags and characters go into one list of int in the order of the calls, so
// eof before the first character shows as 0 and eoln before the line feed as 1.
TEST_F(CheckStreamTest, OneCharacterOfLookahead) {
  std::vector<int> seen;
  bool endAfter = false;
  RunEnd end = readFile(Roles[1], "ab\n", [&](CheckStream& s) {
    seen.push_back(s.eof());
    seen.push_back(s.lookahead);
    seen.push_back(s.currentChar());  // does not advance
    seen.push_back(s.nextChar());
    seen.push_back(s.lookahead);
    seen.push_back(s.nextChar());
    seen.push_back(s.eoln());
    seen.push_back(s.nextChar());
    // At the end of the text both tests hold: eoln does not need a line end there.
    endAfter = s.eof() && s.eoln();
  });
  EXPECT_FALSE(end.ended) << end.console;
  EXPECT_EQ(seen, (std::vector<int>{0, 'a', 'a', 'a', 'b', 'b', 1, '\n'}));
  EXPECT_TRUE(endAfter);
}

TEST_F(CheckStreamTest, ReadingPastTheEndIsAlwaysAFailure) {
  struct Case {
    const char* label;
    std::string bytes;
    std::function<void(CheckStream&)> reads;
  };
  // In the last row the first nextChar takes the 9, and the byte 26 is then the end, although
  // another 9 follows it in the file.
  const Case cases[] = {
      {"next character of an empty file", "", [](CheckStream& s) { s.nextChar(); }},
      {"current character of an empty file", "", [](CheckStream& s) { s.currentChar(); }},
      {"one past the last character", "x",
       [](CheckStream& s) {
         s.nextChar();
         s.nextChar();
       }},
      {"at a byte 26",
       "9\x1a"
       "9",
       [](CheckStream& s) {
         s.nextChar();
         s.currentChar();
       }},
  };
  for (const RoleStream& r : Roles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(r.label) + ": " + c.label);
      RunEnd end = readFile(r, c.bytes, c.reads);
      // Unlike a missing number, this is status 5 for the output as well: the check asked for a
      // character that was not there. The path is added for the input and the answer, not for the
      // output.
      expectFailure(end, r.role == RoleOutput ? PastTheEnd : PastTheEnd + " (" + path + ")");
    }
  }
}

// seekEoln skips blanks only, so it never passes a line end; seekEof skips all whitespace.
TEST_F(CheckStreamTest, Seeks) {
  enum class Seek { Eoln, Eof };
  struct Case {
    const char* label;
    Seek operation;
    std::string bytes;
    bool result;
    int lookahead;  // EndMarker at the end of the text
  };
  // The lookahead shows how far each seek went. For "\r\n \n\t7" seekEof must stop on the 7, past
  // every line end, while for "\n  7" seekEoln must stay on the first line feed. Form feed and the
  // zero byte stop both kinds of skipping that meet them, as ordinary text.
  const Case cases[] = {
      {"blanks before a digit", Seek::Eoln, "  7", false, '7'},
      {"blanks before CR LF", Seek::Eoln, "  \r\n", true, '\r'},
      {"tab and space before LF", Seek::Eoln, "\t \n7", true, '\n'},
      {"line end first is not passed", Seek::Eoln, "\n  7", true, '\n'},
      {"CR alone", Seek::Eoln, "\r", true, '\r'},
      {"empty file", Seek::Eoln, "", true, EndMarker},
      {"blanks to the end", Seek::Eoln, " \t ", true, EndMarker},
      {"blanks then byte 26", Seek::Eoln,
       "\t \x1a"
       "7",
       true, EndMarker},
      {"form feed is no blank", Seek::Eoln, " \f\n", false, '\f'},
      {"empty file", Seek::Eof, "", true, EndMarker},
      {"every whitespace", Seek::Eof, " \t\r\n\r\n\t ", true, EndMarker},
      {"lines before a digit", Seek::Eof, "\r\n \n\t7", false, '7'},
      {"whitespace then byte 26", Seek::Eof,
       "\n\n\x1a"
       "7",
       true, EndMarker},
      {"form feed is text", Seek::Eof, "\n\f", false, '\f'},
      {"zero byte is text", Seek::Eof, std::string("\n\0", 2), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.operation == Seek::Eoln ? "seekEoln: " : "seekEof: ") + c.label);
    // Starts as the opposite of the wanted result, so a run that ended before the seek returned
    // cannot pass by chance.
    bool result = !c.result;
    int lookahead = -1;
    RunEnd end = readFile(Roles[1], c.bytes, [&](CheckStream& s) {
      result = c.operation == Seek::Eoln ? s.seekEoln() : s.seekEof();
      lookahead = s.lookahead;
    });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(lookahead, c.lookahead);
  }
}

TEST_F(CheckStreamTest, TextEndsAtByte26AndCrossesBlocks) {
  const std::string spaces(Block, ' ');
  std::string blanks;
  // The length comes out at exactly five blocks and 123 bytes, so the number placed after it
  // starts inside a block, not at its edge.
  for (std::size_t i = 0; blanks.size() < 5 * Block + 123; ++i) blanks += " \t\r\n"[i % 4];
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<std::int32_t> values;
  };
  // Cutting k characters off spaces leaves k places in the first block. With substr(3), the digits
  // 123 close that block and 456 open the next. With substr(2) and "7\x1a", the 7 is next to last
  // and the byte 26 last; with substr(1) the byte 26 moves to the start of the next block. The
  // token of 254 zeros and a 9 has 100 characters before the boundary and 155 after it, and must
  // still be read as 9.
  const Case cases[] = {
      {"byte 26 between digits",
       "3\x1a"
       "4",
       {3}},
      {"byte 26 after a blank", "1 2 \x1a 3", {1, 2}},
      {"byte 26 alone", "\x1a", {}},
      {"token straddles the boundary", spaces.substr(3) + "123456", {123456}},
      {"numbers either side of the boundary", std::string("1").append(spaces, 2) + " 2", {1, 2}},
      {"last byte of the block ends a token", spaces.substr(1) + "5", {5}},
      {"first byte of the next block starts a token", spaces + "-8 9", {-8, 9}},
      {"byte 26 last in the block", spaces.substr(2) + "7\x1a 8", {7}},
      {"byte 26 first in the next block", spaces.substr(1) + "7\x1a 8", {7}},
      {"byte 26 second in the next block", spaces + "7\x1a 8", {7}},
      {"full-length token across the boundary",
       spaces.substr(100) + std::string(254, '0') + "9 1",
       {9, 1}},
      {"token across the second boundary", spaces + spaces.substr(2) + "$7FFFFFFF", {INT32_MAX}},
      {"hundreds of KiB of blanks", blanks + "-42" + blanks, {-42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::int32_t> values;
    std::int32_t size = -1;
    RunEnd end = readFile(Roles[2], c.bytes, [&](CheckStream& s) {
      // The size counts all the file's bytes, not the text before a byte 26: for "3", byte 26, "4"
      // it is 3, though a single number is read.
      size = s.fileSize;
      while (!s.seekEof()) values.push_back(s.readLongInt());
    });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(size, static_cast<std::int32_t>(c.bytes.size()));
  }
}

// 255 characters is the longest token accepted; LongerTokensAreRejected holds the other side of
// the limit. In the last row byte 26 must end the token: taken as text, it would make 257
// characters.
TEST_F(CheckStreamTest, TokensUpTo255Characters) {
  const std::string longest(255, 'w');
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<std::string> tokens;
  };
  const Case cases[] = {
      {"255 characters to the end", longest, {longest}},
      {"255 characters then another token", " " + longest + "\r\nb", {longest, "b"}},
      {"255 characters then byte 26",
       longest + "\x1a"
                 "w",
       {longest}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> tokens;
    RunEnd end = readFile(Roles[1], c.bytes, [&](CheckStream& s) {
      while (!s.seekEof()) tokens.push_back(bytesOf(s.readToken(WhitespaceSet, WhitespaceSet)));
    });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(tokens, c.tokens);
  }
}

TEST_F(CheckStreamTest, ReadTokenStopsAtItsDelimiters) {
  std::string token;
  int lookahead = -1;
  std::string rest;
  RunEnd end = readFile(Roles[0], " \tab c,d", [&](CheckStream& s) {
    // The first set is skipped before the token, the second ends it. So the leading blank and tab
    // go, the blank inside "ab c" stays, and the comma is left as the lookahead. The next call has
    // to skip that comma itself, and with an empty second set it runs to the end of the text.
    token = bytesOf(s.readToken(BlankSet, CharSet{','}));
    lookahead = s.lookahead;
    rest = bytesOf(s.readToken(CharSet{','}, EmptySet));
  });
  EXPECT_FALSE(end.ended) << end.console;
  EXPECT_EQ(token, "ab c");
  EXPECT_EQ(lookahead, ',');
  EXPECT_EQ(rest, "d");
}

TEST_F(CheckStreamTest, LongerTokensAreRejected) {
  struct Case {
    const char* label;
    std::string bytes;
    std::function<void(CheckStream&)> reads;
  };
  // Length alone decides. The 255 zeros and a 1 would be the number 1, yet the token is refused.
  // In the last row ten of the 300 sevens lie in the first block, so the count must carry over the
  // boundary.
  const Case cases[] = {
      {"256 characters", std::string(256, 'w'),
       [](CheckStream& s) { s.readToken(WhitespaceSet, WhitespaceSet); }},
      {"256 digits as an integer", std::string(255, '0') + "1",
       [](CheckStream& s) { s.readLongInt(); }},
      {"long token across the block boundary",
       std::string(Block - 10, '\n') + std::string(300, '7'), [](CheckStream& s) { s.readInt(); }},
  };
  for (const RoleStream& r : Roles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(r.label) + ": " + c.label);
      RunEnd end = readFile(r, c.bytes, c.reads);
      expectBlame(end, r.role, TooLong, path);
    }
  }
}

TEST_F(CheckStreamTest, MissingFileIsTheContestantsFaultOnly) {
  for (const RoleStream& r : Roles) {
    SCOPED_TRACE(r.label);
    const std::string missing = dir.path("missing");
    bool empty = false;
    RunEnd end = runInProcess([&] {
      r.stream.open(missing.c_str(), r.role);
      // Reached only if open returned. An input or answer that is missing leaves a stream that is
      // not open but behaves as an empty text, so the defect appears at the first read, as an
      // unexpected end.
      empty = r.stream.eof() && !r.stream.isOpen && r.stream.seekEof();
      r.stream.readInt();
    });
    if (r.role == RoleOutput) {
      EXPECT_FALSE(empty);  // the open itself ended the run
      expectBlame(end, r.role, "Отсутствует файл " + missing, missing);
    } else {
      EXPECT_TRUE(empty);
      expectBlame(end, r.role, UnexpectedEnd, missing);
    }
  }
}

TEST_F(CheckStreamTest, DirectoryCannotBeOpened) {
  for (const RoleStream& r : Roles) {
    SCOPED_TRACE(r.label);
    RunEnd end = runInProcess([&] { r.stream.open(dir.path().c_str(), r.role); });
    // Status 5 even for the output: a file that exists but cannot be opened is not treated as a
    // missing one. The message already holds the path, so no role adds it again in brackets.
    expectFailure(end, "Ошибка открытия файла " + dir.path());
  }
}

TEST_F(CheckStreamTest, LongNameIsOpenedWholeAndShownCut) {
  std::string folder = dir.path();
  // Each folder name has 100 characters, within the 255 that Linux allows for one name, while
  // three of them take the whole path past 300.
  for (int i = 0; i < 3; ++i) {
    folder += '/';
    folder.append(100, static_cast<char>('a' + i));
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  }
  const std::string file = folder + "/input";
  ASSERT_GT(file.size(), 300u);
  // write takes a name relative to the folder, so the folder's path and the slash after it are cut
  // off.
  dir.write(file.substr(dir.path().size() + 1), "12");
  for (const RoleStream& r : Roles) {
    SCOPED_TRACE(r.label);
    std::int32_t value = 0;
    std::string name;
    RunEnd end = runInProcess([&] {
      r.stream.open(file.c_str(), r.role);
      value = r.stream.readLongInt();
      name = bytesOf(r.stream.name);
    });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(value, 12);
    // The name kept for messages is the first 255 bytes; reading 12 shows that the open used the
    // whole path.
    EXPECT_EQ(name, file.substr(0, 255));
  }
}

TEST_F(CheckStreamTest, FailedReadIsAFailureForEveryRole) {
  // More than a block, so that the second block is read after the descriptor has been swapped.
  const std::string bytes = "1 " + std::string(100000, ' ') + "2";
  for (const RoleStream& r : Roles) {
    SCOPED_TRACE(std::string(r.label) + ": a later block");
    std::int32_t first = 0;
    RunEnd end = readFile(r, bytes, [&](CheckStream& s) {
      first = s.readLongInt();
      int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
      // dup2 puts the folder under the stream's own descriptor number, so the stream goes on
      // reading without knowing. The number 1 came from the block already in memory; reading a
      // directory fails, so the search for the second number must report it.
      dup2(folder, static_cast<int>(s.file));
      close(folder);
      s.readLongInt();
    });
    EXPECT_EQ(first, 1);
    expectFailure(end, "Ошибка чтения файла " + path);
  }
  for (const RoleStream& r : Roles) {
    SCOPED_TRACE(std::string(r.label) + ": the first block");
    // This file opens without trouble, but a read at its start fails, because nothing is mapped at
    // address 0. That makes the very first block the one that cannot be read.
    const char* unreadable = "/proc/self/mem";
    RunEnd end = runInProcess([&] {
      r.stream.open(unreadable, r.role);
      r.stream.readLongInt();
    });
    expectFailure(end, std::string("Ошибка чтения файла ") + unreadable);
  }
}

// The final test for extra output reads the output from inside the report of an accepted
// verdict. A read that fails there is a failure of the check, reported once; the next run
// reports as usual.
TEST_F(CheckStreamTest, FailedReadInTheFinalTestIsAFailure) {
  // Nothing but blanks follows the number, so with a working descriptor the output would be
  // accepted, as the second run below shows.
  const std::string bytes = "1 " + std::string(100000, ' ') + "\n";
  RunEnd end = readFile(Roles[1], bytes, [&](CheckStream& s) {
    s.readLongInt();
    int folder = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
    dup2(folder, static_cast<int>(s.file));
    close(folder);
    reportVerdict(VerdictOk, Text());
  });
  // The comparison of the whole console also rules out an "ok" printed before the failure, or the
  // failure printed twice.
  expectFailure(end, "Ошибка чтения файла " + path);

  // The same global stream and report are used again after the failed run; a state left set by the
  // failure would spoil this verdict.
  RunEnd next = readFile(Roles[1], bytes, [](CheckStream& s) {
    s.readLongInt();
    reportVerdict(VerdictOk, Text());
  });
  EXPECT_TRUE(next.ended);
  EXPECT_EQ(next.status, 0);
  EXPECT_EQ(next.console, "ok  \r\n");
}

}  // namespace
