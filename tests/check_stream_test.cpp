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

#include "framework/start_up.h"
#include "tests/support/cp866_bytes.h"
#include "tests/support/in_process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr std::size_t Block = CheckStream::BlockSize;

struct RoleStream {
  const char* label;
  StreamRole role;
  CheckStream& stream;
};

const RoleStream Roles[] = {
    {"input", RoleInput, inputStream},
    {"output", RoleOutput, outputStream},
    {"answer", RoleAnswer, answerStream},
};

const std::string NotAnInteger = "ожидалось целое число";
const std::string UnexpectedEnd = "Неожиданный конец файла, ожидалось целое число";
const std::string TooLarge = "Слишком большое число (ожидалось Integer)";
const std::string TooLong = "Слишком длинная строка во входном файле";
const std::string PastTheEnd = "Чтение после конца файла";

std::string malformed(const std::string& shownToken) {
  return "Вместо \"" + shownToken + "\" " + NotAnInteger;
}

// A failure of the check itself, whatever the role.
void expectFailure(const RunEnd& end, const std::string& message) {
  EXPECT_TRUE(end.ended);
  EXPECT_EQ(end.status, 5);
  EXPECT_EQ(end.console, "ОШИБКА " + message + " \r\n");
}

// A defect of the file's contents: the contestant's fault in the output, otherwise the check's
// own failure naming the file.
void expectBlame(const RunEnd& end, StreamRole role, const std::string& message,
                 const std::string& path) {
  if (role == RoleOutput) {
    EXPECT_TRUE(end.ended);
    EXPECT_EQ(end.status, 2);
    EXPECT_EQ(end.console, "PE Неверный формат вывода " + message + " \r\n");
  } else {
    expectFailure(end, message + " (" + path + ")");
  }
}

class CheckStreamTest : public ::testing::Test {
 protected:
  // Writes `bytes` as the role's file and runs `reads` on the stream opened over it.
  RunEnd readFile(const RoleStream& r, const std::string& bytes,
                  const std::function<void(CheckStream&)>& reads) {
    path = dir.write(r.label, bytes);
    return runInProcess([&] {
      r.stream.open(path.c_str(), r.role);
      reads(r.stream);
    });
  }

  TempDir dir;
  std::string path;
};

TEST_F(CheckStreamTest, ReadsWellFormedIntegers) {
  struct Case {
    const char* token;
    std::int32_t value;
  };
  const Case cases[] = {
      {"0", 0},
      {"-0", 0},
      {"007", 7},
      {"+5", 5},
      {"-5", -5},
      {"2147483647", INT32_MAX},
      {"+2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"0000000000000000002147483647", INT32_MAX},
      {"-00000000000000000002147483648", INT32_MIN},
      {"$1F", 31},
      {"$1f", 31},
      {"$aBcDe", 0xABCDE},
      {"$0", 0},
      {"+$7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$00000000000000FFFFFFFF", -1},
      {"-$10", -16},
      {"-$80000000", INT32_MIN},
      {"-$FFFFFFFF", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    std::int32_t value = 0;
    bool rest = false;
    RunEnd end = readFile(Roles[1], c.token, [&](CheckStream& s) {
      value = s.readLongInt();
      rest = s.seekEof();
    });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(value, c.value);
    EXPECT_TRUE(rest);
  }
}

TEST_F(CheckStreamTest, EveryWhitespaceSeparatesTokens) {
  std::vector<std::int32_t> values;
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
      {"one past the maximum", "2147483648", "2147483648"},
      {"plus one past the maximum", "+2147483648", "+2147483648"},
      {"zeros then past the maximum", "0002147483648", "0002147483648"},
      {"one past the minimum", "-2147483649", "-2147483649"},
      {"far too many digits", "99999999999999999999", "99999999999999999999"},
      {"33 significant bits", "$100000000", "$100000000"},
      {"36 significant bits", "$FFFFFFFFF", "$FFFFFFFFF"},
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

TEST_F(CheckStreamTest, ReadIntAcceptsSixteenBitValues) {
  struct Case {
    const char* token;
    std::int16_t value;
  };
  const Case cases[] = {
      {"32767", INT16_MAX},     {"-32768", INT16_MIN},
      {"$7FFF", INT16_MAX},     {"-$8000", INT16_MIN},
      {"$FFFFFFFF", -1},        {"$FFFF8000", INT16_MIN},
      {"000032767", INT16_MAX}, {"-0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    std::int16_t value = 0;
    RunEnd end = readFile(Roles[2], c.token, [&](CheckStream& s) { value = s.readInt(); });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(value, c.value);
  }
}

TEST_F(CheckStreamTest, ReadIntRejectsValuesOutsideSixteenBits) {
  struct Case {
    const char* token;
    std::string message;
  };
  const Case cases[] = {
      {"32768", TooLarge},
      {"-32769", TooLarge},
      {"$8000", TooLarge},
      {"$FFFF", TooLarge},
      {"$FFFF7FFF", TooLarge},
      {"2147483647", TooLarge},
      {"-2147483648", TooLarge},
      // Outside 32 bits the token is no integer at all, not merely too large.
      {"2147483648", malformed("2147483648")},
      {"$100000000", malformed("$100000000")},
  };
  for (const RoleStream& r : Roles) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(r.label) + ": " + c.token);
      RunEnd end = readFile(r, c.token, [](CheckStream& s) { s.readInt(); });
      expectBlame(end, r.role, c.message, path);
    }
  }
}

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
      expectFailure(end, r.role == RoleOutput ? PastTheEnd : PastTheEnd + " (" + path + ")");
    }
  }
}

TEST_F(CheckStreamTest, SeekEolnSkipsBlanksButNoLineEnd) {
  struct Case {
    const char* label;
    std::string bytes;
    bool result;
    int lookahead;  // EndMarker at the end of the text
  };
  const Case cases[] = {
      {"blanks before a digit", "  7", false, '7'},
      {"blanks before CR LF", "  \r\n", true, '\r'},
      {"tab and space before LF", "\t \n7", true, '\n'},
      {"line end first is not passed", "\n  7", true, '\n'},
      {"CR alone", "\r", true, '\r'},
      {"empty file", "", true, EndMarker},
      {"blanks to the end", " \t ", true, EndMarker},
      {"blanks then byte 26",
       "\t \x1a"
       "7",
       true, EndMarker},
      {"form feed is no blank", " \f\n", false, '\f'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    bool result = !c.result;
    int lookahead = -1;
    RunEnd end = readFile(Roles[0], c.bytes, [&](CheckStream& s) {
      result = s.seekEoln();
      lookahead = s.lookahead;
    });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(lookahead, c.lookahead);
  }
}

TEST_F(CheckStreamTest, SeekEofSkipsAllWhitespace) {
  struct Case {
    const char* label;
    std::string bytes;
    bool result;
    int lookahead;
  };
  const Case cases[] = {
      {"empty file", "", true, EndMarker},
      {"every whitespace", " \t\r\n\r\n\t ", true, EndMarker},
      {"lines before a digit", "\r\n \n\t7", false, '7'},
      {"whitespace then byte 26",
       "\n\n\x1a"
       "7",
       true, EndMarker},
      {"form feed is text", "\n\f", false, '\f'},
      {"zero byte is text", std::string("\n\0", 2), false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    bool result = !c.result;
    int lookahead = -1;
    RunEnd end = readFile(Roles[1], c.bytes, [&](CheckStream& s) {
      result = s.seekEof();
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
  for (std::size_t i = 0; blanks.size() < 5 * Block + 123; ++i) blanks += " \t\r\n"[i % 4];
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<std::int32_t> values;
  };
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
      size = s.fileSize;
      while (!s.seekEof()) values.push_back(s.readLongInt());
    });
    EXPECT_FALSE(end.ended) << end.console;
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(size, static_cast<std::int32_t>(c.bytes.size()));
  }
}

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
    expectFailure(end, "Ошибка открытия файла " + dir.path());
  }
}

TEST_F(CheckStreamTest, LongNameIsOpenedWholeAndShownCut) {
  std::string folder = dir.path();
  for (int i = 0; i < 3; ++i) {
    folder += '/';
    folder.append(100, static_cast<char>('a' + i));
    ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  }
  const std::string file = folder + "/input";
  ASSERT_GT(file.size(), 300u);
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
      dup2(folder, static_cast<int>(s.file));
      close(folder);
      s.readLongInt();
    });
    EXPECT_EQ(first, 1);
    expectFailure(end, "Ошибка чтения файла " + path);
  }
  for (const RoleStream& r : Roles) {
    SCOPED_TRACE(std::string(r.label) + ": the first block");
    const char* unreadable = "/proc/self/mem";
    RunEnd end = runInProcess([&] {
      r.stream.open(unreadable, r.role);
      r.stream.readLongInt();
    });
    expectFailure(end, std::string("Ошибка чтения файла ") + unreadable);
  }
}

}  // namespace
