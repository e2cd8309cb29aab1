/*
 * Tokenizes the file byte by byte, tracking line and column, and divides what it gathers at the
 * stop. endToken files a finished token as the count or as a number of a path, or drops it; atStop
 * runs once and records both places from the paths so far. They share the function's locals, so a
 * token under way has to be ended before atStop runs.
 */
#include "tools/output_paths.h"

#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>

#include "framework/char_set.h"

OutputPaths outputPaths(const char* fileName, TextPlace stop, bool openAtStop) {
  OutputPaths read;
  std::ifstream file(fileName, std::ios::binary);
  TextPlace here{1, 1};
  std::string token;
  bool countRead = false, stopped = false, pathEnded = true, finished = false;
  std::int64_t count = -1;
  std::size_t numbersAfter = 0;
  auto endToken = [&] {
    if (token.empty()) return;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // The whole token must parse: 12x stops at the x and is no number.
    bool isNumber = error == std::errc() && end == token.data() + token.size() &&
                    value >= INT32_MIN && value <= INT32_MAX;
    token.clear();
    if (!countRead) {
      countRead = true;
      if (isNumber) count = value;
      return;
    }
    if (!isNumber) return;
    if (stopped && ++numbersAfter > NumbersAfterTheStop) {
      read.cut = true;
      return;
    }
    if (pathEnded) {
      // The paths the count announced are all there is to read on for.
      if (stopped && count >= 0 && read.paths.size() >= static_cast<std::uint64_t>(count)) {
        finished = true;
        return;
      }
      read.paths.emplace_back();
    }
    read.paths.back().push_back(static_cast<std::int32_t>(value));
    pathEnded = false;
  };
  auto atStop = [&] {
    stopped = true;
    // A path is opened together with its first number, so neither size is 0 here.
    if (!read.paths.empty()) read.lastRead = {read.paths.size() - 1, read.paths.back().size() - 1};
    if (openAtStop && (pathEnded || read.paths.empty())) {
      read.paths.emplace_back();
      pathEnded = false;
    }
    // After paths of 2 and 1 numbers this is {2, 0} once the line has ended, else {1, 1}.
    read.next = pathEnded ? PathPlace{read.paths.size(), 0}
                          : PathPlace{read.paths.size() - 1, read.paths.back().size()};
  };
  for (int c; !read.cut && !finished && (c = file.get()) != std::char_traits<char>::eof() &&
              c != EndMarker;) {
    // Tested before the byte is used, so the byte at the stop already counts as after it.
    if (!stopped &&
        (here.line > stop.line || (here.line == stop.line && here.column >= stop.column))) {
      endToken();
      atStop();
    }
    if (WhitespaceSet.contains(static_cast<unsigned char>(c))) {
      endToken();
      if ((c == '\n' || c == '\r') && countRead) pathEnded = true;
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
  if (!stopped) atStop();
  return read;
}
