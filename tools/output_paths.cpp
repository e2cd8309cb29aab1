/*
 * Rereads an output byte by byte, counting lines and columns, until the stop place, the end of the
 * file or EndMarker. Whitespace closes a token; the first token is dropped as the count, and later
 * ones become path numbers.
 */
#include "tools/output_paths.h"

#include <charconv>
#include <fstream>
#include <string>

#include "framework/char_set.h"

OutputPaths outputPathsBefore(const char* fileName, TextPlace stop) {
  OutputPaths read;
  std::ifstream file(fileName, std::ios::binary);
  TextPlace here{1, 1};
  std::string token;
  bool countRead = false;
  auto endToken = [&] {
    if (token.empty()) return;
    std::int32_t value = 0;
    // A token that is no number, or overflows, leaves value at 0.
    std::from_chars(token.data(), token.data() + token.size(), value);
    token.clear();
    if (!countRead) {
      countRead = true;
      return;
    }
    // Opening a path only when its first number arrives keeps blank lines and CR LF from adding
    // empty ones.
    if (read.pathEnded) read.paths.emplace_back();
    read.paths.back().push_back(value);
    read.pathEnded = false;
  };
  for (int c; (here.line < stop.line || (here.line == stop.line && here.column < stop.column)) &&
              (c = file.get()) != std::char_traits<char>::eof() && c != EndMarker;) {
    if (WhitespaceSet.contains(static_cast<unsigned char>(c))) {
      endToken();
      if ((c == '\n' || c == '\r') && countRead) read.pathEnded = true;
    } else {
      token += static_cast<char>(c);
    }
    if (c == '\n') {
      ++here.line;
      here.column = 1;
    } else {
      ++here.column;
    }
  }
  endToken();
  return read;
}
