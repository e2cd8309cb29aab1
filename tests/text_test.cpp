// Text and code page 866: the cut at 255 characters that keeps every message bounded, decimal
// numbers, and the bytes and glyphs the console and the messages depend on.
#include "framework/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "codepage/glyphs.h"
#include "framework/cp866.h"
#include "tests/support/cp866_bytes.h"

namespace {

// `count` bytes of `fill`; distinct fills make a cut in the wrong place visible.
Text filled(char fill, std::size_t count) {
  // A count above 255 is already cut by the Text constructor, so a fill of 400 bytes reaches the
  // test as 255.
  std::string bytes(count, fill);
  return Text(bytes.data(), bytes.size());
}

TEST(Text, ConcatenationKeepsTheFirst255Characters) {
  struct Case {
    const char* label;
    std::size_t headSize;
    std::size_t tailSize;
  };
  const Case cases[] = {
      {"both empty", 0, 0},          {"empty head", 0, 40},
      {"empty tail", 40, 0},         {"exactly full", 100, 155},
      {"one past full", 100, 156},   {"full head drops the tail", 255, 1},
      {"long tail is cut", 10, 400}, {"nearly full head, long tail", 254, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Text head = filled('h', c.headSize);
    const Text tail = filled('t', c.tailSize);
    // The reference is built from uncut strings and cut once. For sizes 10 and 400 it is 10 'h'
    // and 245 't', which the tail's own 255 bytes can still supply. Keep headSize at 255 or less:
    // a longer head would be cut on construction and fail the last check of the loop.
    std::string expected =
        (std::string(c.headSize, 'h') + std::string(c.tailSize, 't')).substr(0, 255);

    EXPECT_EQ(bytesOf(head + tail), expected);
    // += works on a copy, because head is compared with its original bytes below.
    Text appended = head;
    appended += tail;
    EXPECT_EQ(bytesOf(appended), expected);
    // The head is taken by value: building a message never changes its parts.
    EXPECT_EQ(bytesOf(head), std::string(c.headSize, 'h'));
  }
}

TEST(Text, AppendingACharacterStopsAtTheCapacity) {
  struct Case {
    const char* label;
    std::size_t headSize;
    std::string expected;
  };
  // The last two rows sit on either side of the limit: 254 bytes leave index 254 for the '!',
  // while 255 leave no place and the character is dropped.
  const Case cases[] = {
      {"empty", 0, "!"},
      {"short", 3, "hhh!"},
      {"last free place", 254, std::string(254, 'h') + "!"},
      {"already full", 255, std::string(255, 'h')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Text head = filled('h', c.headSize);
    // + has to be checked before += changes head; in the other order a head of 3 bytes would give
    // "hhh!!" here.
    EXPECT_EQ(bytesOf(head + '!'), c.expected);
    head += '!';
    EXPECT_EQ(bytesOf(head), c.expected);
  }
}

TEST(Text, ConstructionFromBytesIsCut) {
  std::string bytes(300, 'x');
  // Index 254 is the last byte kept and 255 the first one dropped, so a cut one byte early loses
  // the 'L' and one byte late lets in the 'C'.
  bytes[254] = 'L';
  bytes[255] = 'C';
  Text text(bytes.data(), bytes.size());
  EXPECT_EQ(text.size(), 255u);
  EXPECT_EQ(bytesOf(text), bytes.substr(0, 255));
  EXPECT_EQ(text[254], 'L');
}

TEST(Text, FromCStringStopsAtZeroOrCapacity) {
  std::string longName(300, 'n');
  longName[254] = 'E';
  struct Case {
    const char* label;
    std::string source;
    std::string expected;
  };
  // The last row keeps its bytes because 0x8F is a UTF-8 continuation byte and cannot start a
  // character.
  const Case cases[] = {
      {"empty", "", ""},
      {"short", "input.txt", "input.txt"},
      {"exactly full", std::string(255, 'n'), std::string(255, 'n')},
      {"one too long", std::string(256, 'n'), std::string(255, 'n')},
      {"much too long", longName, longName.substr(0, 255)},
      {"code page 866 bytes", "\x8F\xE0\xA8", "\x8F\xE0\xA8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(bytesOf(Text::fromName(c.source.c_str())), c.expected);
  }
}

// A name that is UTF-8 made only of characters code page 866 has becomes those characters; any
// other keeps its bytes, whole. The cut counts the bytes shown.
TEST(Text, FromNameShowsUtf8AsItsCharacters) {
  std::string cyrillic;
  // Each letter takes two bytes, so the name has 600. Converted, it is 300 bytes cut to 255. With
  // a missing character at the end nothing is converted, and the 255 bytes kept are 127 letters
  // and the first byte of the next, so the choice depends on the name beyond the cut.
  for (int i = 0; i < 300; ++i) cyrillic += "в";
  struct Case {
    const char* label;
    std::string name;
    std::string shown;
  };
  // The overlong rows would decode to 0x7F, 0x41 and 0x41, which the code page has, so a decoder
  // that checks only the resulting value would wrongly convert them.
  const Case cases[] = {
      {"Cyrillic", "выход", bytesOf("выход"_cp866)},
      {"the rest of the upper half", "Ёё╬░№∙·\u00A0", "\xF0\xF1\xCE\xB0\xFC\xF9\xFA\xFF"},
      {"control characters are in the lower half", "a\x01\x1A\x7F", "a\x01\x1A\x7F"},
      {"a control byte's glyph is no character", "☺", "\xE2\x98\xBA"},
      {"one missing character keeps every byte", "выход☺", "выход☺"},
      {"a character outside the code page", "ä", "\xC3\xA4"},
      {"a stray continuation byte", "в\x80", "в\x80"},
      {"a sequence cut short by the end", "в\xD0", "в\xD0"},
      {"a sequence cut short by a character", "\xD0в", "\xD0в"},
      {"an overlong form of two bytes", "\xC1\xBF", "\xC1\xBF"},
      {"an overlong form of three bytes", "\xE0\x81\x81", "\xE0\x81\x81"},
      {"an overlong form of four bytes", "\xF0\x80\x81\x81", "\xF0\x80\x81\x81"},
      {"a cut after 255 converted bytes", cyrillic, std::string(255, '\xA2')},
      {"a missing character past the cut", cyrillic + "☺", cyrillic.substr(0, 255)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(bytesOf(Text::fromName(c.name.c_str())), c.shown);
  }
}

TEST(Text, IntToTextWritesPlainDecimal) {
  struct Case {
    std::int64_t value;
    const char* expected;
  };
  // Zero needs its one digit even though a loop that divides until nothing is left would write
  // none. INT64_MIN has no positive counterpart in 64 bits, so negating it as a signed value would
  // overflow.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {-1, "-1"},
      {10, "10"},
      {-10, "-10"},
      {1000000000, "1000000000"},
      {INT16_MAX, "32767"},
      {INT16_MIN, "-32768"},
      {INT32_MAX, "2147483647"},
      {INT32_MIN, "-2147483648"},
      {INT32_MIN + 1, "-2147483647"},
      // Lines counted in a file past 2 GiB
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(bytesOf(intToText(c.value)), c.expected);
  }
}

TEST(Cp866, LiteralGivesCodePageBytes) {
  struct Case {
    const char* label;
    Text text;
    std::string bytes;
  };
  // "п" and "р" are neighbours in Unicode but 0xAF and 0xE0 here, so one offset cannot serve all
  // small letters. The last row's bytes are split before the 5 because a hexadecimal escape would
  // take that digit in.
  const Case cases[] = {
      {"first capital", "А"_cp866, "\x80"},
      {"last capital", "Я"_cp866, "\x9F"},
      {"first small", "а"_cp866, "\xA0"},
      {"small before the gap", "п"_cp866, "\xAF"},
      {"small after the gap", "р"_cp866, "\xE0"},
      {"last small", "я"_cp866, "\xEF"},
      {"capital yo", "Ё"_cp866, "\xF0"},
      {"small yo", "ё"_cp866, "\xF1"},
      {"numero sign", "№"_cp866, "\xFC"},
      {"light shade", "░"_cp866, "\xB0"},
      {"full block", "█"_cp866, "\xDB"},
      {"no-break space", "\u00A0"_cp866, "\xFF"},
      {"ascii passes through", "ok 1\r\n"_cp866, "ok 1\r\n"},
      {"empty", ""_cp866, ""},
      {"mixed word", "Ёж (№5)"_cp866,
       "\xF0\xA6 (\xFC"
       "5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(bytesOf(c.text), c.bytes);
  }
}

TEST(Cp866, GlyphTableShowsCodePage866Glyphs) {
  struct Case {
    // An unsigned number indexes the table correctly from 0x80 up, where a signed char would be
    // negative, and std::hex prints it as a number.
    unsigned byte;
    char32_t codePoint;
  };
  // 0x0A and 0x0D map to themselves, unlike 0x01 and 0x1A, which map to pictures, and 0x00 maps to
  // a space.
  const Case cases[] = {
      {0x00, 0x0020}, {0x01, 0x263A}, {0x0A, 0x000A}, {0x0D, 0x000D}, {0x1A, 0x2192},
      {0x20, 0x0020}, {0x41, 0x0041}, {0x7E, 0x007E}, {0x7F, 0x2302}, {0x80, 0x0410},
      {0xAF, 0x043F}, {0xB0, 0x2591}, {0xDB, 0x2588}, {0xE0, 0x0440}, {0xF0, 0x0401},
      {0xFC, 0x2116}, {0xFF, 0x00A0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << c.byte);
    EXPECT_EQ(static_cast<std::uint32_t>(cp866::Glyphs.codePoint[c.byte]),
              static_cast<std::uint32_t>(c.codePoint));
  }
}

}  // namespace
