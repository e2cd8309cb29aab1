// The places a check stream that counts lines gives, inside the test process, against the places
// counted byte by byte in the same text: every token of seeded random texts whose blanks, line
// ends (LF, CR LF, lone CRs), long lines and tokens run across the ends of the stream's blocks;
// and the count of line ends that the stream makes of each block, in the processor's widest
// steps and in the 16-byte ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "framework/check_stream.h"
#include "framework/line_ends.h"
#include "framework/start_up.h"
#include "tests/support/in_process.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr std::size_t Block = CheckStream::BlockSize;

// The place of every byte of a text and of its end, counted byte by byte.
class Places {
 public:
  explicit Places(const std::string& text) {
    TextPlace here{1, 1};
    for (char c : text) {
      places_.push_back(here);
      here = c == '\n' ? TextPlace{here.line + 1, 1} : TextPlace{here.line, here.column + 1};
    }
    places_.push_back(here);
  }
  TextPlace at(std::size_t offset) const { return places_.at(offset); }

 private:
  std::vector<TextPlace> places_;
};

struct Token {
  std::size_t start;
  std::size_t end;  // past its last byte
};

// A text of tokens and the places they stand at. Blanks and line ends come in runs of up to
// `longestRun` bytes, so that tokens, runs and lines cross the ends of the blocks.
struct RandomText {
  std::string bytes;
  std::vector<Token> tokens;
};

RandomText randomText(std::uint32_t seed, std::size_t size, std::size_t longestRun) {
  std::mt19937 random(seed);
  auto below = [&](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  const char separators[] = {' ', '\t', '\n', '\r'};
  RandomText text;
  while (text.bytes.size() < size) {
    std::size_t run = 1 + below(below(4) == 0 ? longestRun : 8);
    for (std::size_t i = 0; i < run; ++i) {
      char c = separators[below(4)];
      text.bytes += c == '\r' && below(2) == 0 ? std::string("\r\n") : std::string(1, c);
    }
    std::size_t start = text.bytes.size();
    std::size_t length = 1 + below(below(8) == 0 ? 200 : 6);
    for (std::size_t i = 0; i < length; ++i) text.bytes += static_cast<char>('a' + below(26));
    text.tokens.push_back({start, text.bytes.size()});
  }
  return text;
}

struct Seen {
  TextPlace beforeToken;  // at the token's first byte
  TextPlace token;        // once read
  TextPlace afterToken;   // where reading stands then
};

void expectPlace(const TextPlace& seen, const TextPlace& want) {
  EXPECT_EQ(seen.line, want.line);
  EXPECT_EQ(seen.column, want.column);
}

// Reads every token of the text as the contestant's output and notes its places.
std::vector<Seen> readPlaces(const TempDir& dir, const std::string& bytes, TextPlace& atEnd) {
  std::string path = dir.write("output", bytes);
  std::vector<Seen> seen;
  outputStream.countsLines = true;
  RunEnd end = runInProcess([&] {
    outputStream.open(path.c_str(), RoleOutput);
    for (;;) {
      outputStream.skipChars(WhitespaceSet);
      if (outputStream.eof()) break;
      Seen place;
      place.beforeToken = outputStream.tokenPlace();
      outputStream.readToken(EmptySet, WhitespaceSet);
      place.token = outputStream.tokenPlace();
      place.afterToken = outputStream.readingPlace();
      seen.push_back(place);
    }
    atEnd = outputStream.readingPlace();
  });
  outputStream.countsLines = false;
  EXPECT_FALSE(end.ended) << end.console;
  return seen;
}

TEST(TextPlaces, EveryTokenOfRandomTexts) {
  struct Case {
    const char* label;
    std::size_t size;
    std::size_t longestRun;
  };
  const Case cases[] = {
      {"short runs over three blocks", 3 * Block, 40},
      {"runs longer than a block", 4 * Block, 3 * Block / 2},
      {"a text inside one block", Block / 3, 300},
  };
  for (const Case& c : cases) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      SCOPED_TRACE(std::string(c.label) + ", seed " + std::to_string(seed));
      RandomText text = randomText(seed, c.size, c.longestRun);
      Places places(text.bytes);
      TempDir dir;
      TextPlace atEnd{};
      std::vector<Seen> seen = readPlaces(dir, text.bytes, atEnd);
      ASSERT_EQ(seen.size(), text.tokens.size());
      for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE("token " + std::to_string(i) + " at byte " +
                     std::to_string(text.tokens[i].start));
        expectPlace(seen[i].beforeToken, places.at(text.tokens[i].start));
        expectPlace(seen[i].token, places.at(text.tokens[i].start));
        expectPlace(seen[i].afterToken, places.at(text.tokens[i].end));
      }
      expectPlace(atEnd, places.at(text.bytes.size()));
    }
  }
}

// The text's end is where a byte 26 stands, and a token may end at either end of a block.
TEST(TextPlaces, TheEndsOfTheTextAndOfItsBlocks) {
  struct Case {
    const char* label;
    std::string bytes;
    long lastTokenStart;  // -1: no token
    std::size_t textEnd;
  };
  const std::string blanks(Block - 3, ' ');
  const Case cases[] = {
      {"a token across the end of the first block", blanks + "abcdef\n", Block - 3, Block + 4},
      {"a token ending the first block", blanks + "abc", Block - 3, Block},
      {"a token starting the second block", std::string(Block, '\n') + "xyz", Block, Block + 3},
      {"a line over two blocks and more", "\n" + std::string(5 * Block / 2, ' ') + "tok",
       5 * Block / 2 + 1, 5 * Block / 2 + 4},
      {"a line end ending the first block", std::string(Block - 1, '\t') + "\nx", Block, Block + 1},
      {"a byte 26 after the last token", "1\n22\n\x1a 333 \n", 2, 5},
      {"a byte 26 in the second block", blanks + "\n\n\n\n t\x1a\n", Block + 2, Block + 3},
      {"an empty text", "", -1, 0},
      {"nothing but line ends", "\n\r\n\n", -1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    TextPlace atEnd{};
    std::vector<Seen> seen = readPlaces(dir, c.bytes, atEnd);
    if (c.lastTokenStart < 0) {
      EXPECT_TRUE(seen.empty());
    } else {
      ASSERT_FALSE(seen.empty());
      expectPlace(seen.back().token,
                  Places(c.bytes).at(static_cast<std::size_t>(c.lastTokenStart)));
    }
    expectPlace(atEnd, Places(c.bytes).at(c.textEnd));
  }
}

// Only a front end counts: without countsLines the stream gives no place.
TEST(TextPlaces, NoneWithoutCounting) {
  TempDir dir;
  std::string path = dir.write("output", "1\n2\n3\n");
  TextPlace place{-1, -1};
  runInProcess([&] {
    outputStream.open(path.c_str(), RoleOutput);
    outputStream.readLongInt();
    outputStream.readLongInt();
    place = outputStream.tokenPlace();
  });
  EXPECT_EQ(place.line, 0);
  EXPECT_EQ(place.column, 0);
}

TEST(LineEnds, CountedInBlocksOfAnyLength) {
  std::mt19937 random(7);
  for (std::size_t length :
       {0, 1, 15, 16, 17, 255 * 16 - 1, 255 * 16, 255 * 16 + 1, 10000, 70000}) {
    for (int density : {0, 3, 50, 100}) {
      SCOPED_TRACE(std::to_string(length) + " bytes, " + std::to_string(density) + "% LF");
      std::string bytes(length, 'x');
      for (char& c : bytes)
        if (std::uniform_int_distribution<int>(0, 99)(random) < density) c = '\n';
      const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
      auto want = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
      EXPECT_EQ(countLineEnds(data, data + length), want);
      EXPECT_EQ(countLineEndsByLanes(data, data + length), want);
    }
  }
}

}  // namespace
