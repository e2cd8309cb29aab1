// validate: strict validation of a test, for problem setters before a contest. Call:
// validate INPUT [ANSWER]. The input must be n in 1..25, then pairs of vertex numbers in 1..n,
// plain decimal numbers only, every line ended by a line end; the answer, one such number that
// is exactly the least number of paths. The first fault is one line on standard error,
// FILE:LINE:COLUMN: what is wrong, with exit status 1; a valid test prints nothing.
#include <cstdint>
#include <string>

#include "check/path_cover.h"
#include "framework/start_up.h"
#include "platform/platform.h"
#include "tools/min_path_cover.h"

namespace {

[[noreturn]] void fault(const std::string& where, const std::string& what) {
  std::string line = where + ": " + what + "\n";
  platform::writeStandardError(line.data(), line.size());
  platform::endProcess(1);
}

// The tokens of a file, read through its check stream one character at a time, as the checker
// separates them, with the line and column where each begins.
class TokenReader {
 public:
  TokenReader(CheckStream& stream, const char* name) : stream_(stream), name_(name) {}

  // False at the end of the text.
  bool next() {
    while (!stream_.eof() && WhitespaceSet.contains(stream_.lookahead)) take();
    if (stream_.eof()) return false;
    start_ = here();
    token_.clear();
    while (!stream_.eof() && !WhitespaceSet.contains(stream_.lookahead)) {
      char c = static_cast<char>(take());
      if (token_.size() < 20) token_ += c;
    }
    return true;
  }

  // The token as a plain decimal number (digits, no sign, no leading zero); large values stop
  // growing, which is out of every range checked here.
  long number() const {
    bool plain = !token_.empty() && (token_[0] != '0' || token_.size() == 1);
    long value = 0;
    for (char c : token_) {
      plain = plain && c >= '0' && c <= '9';
      value = value < 1000000000 ? value * 10 + (c - '0') : value;
    }
    if (!plain) fault(at(), "\"" + token_ + "\" is not a plain decimal number");
    return value;
  }

  // After the last token: the checker must see the whole file, and every line must end.
  void expectProperEnd() {
    if (consumed_ < static_cast<std::uint64_t>(stream_.fileSize))
      fault(here(), "a byte 26 ends the text here, before the end of the file");
    if (consumed_ > 0 && last_ != '\n') fault(here(), "the last line has no line end");
  }

  std::string at() const { return start_; }
  std::string here() const {
    return std::string(name_) + ":" + std::to_string(line_) + ":" + std::to_string(column_);
  }

 private:
  unsigned char take() {
    unsigned char c = stream_.nextChar();
    ++consumed_;
    last_ = c;
    if (c == '\n') {
      ++line_;
      column_ = 1;
    } else {
      ++column_;
    }
    return c;
  }

  CheckStream& stream_;
  const char* name_;
  std::string token_;
  std::string start_;
  long line_ = 1;
  long column_ = 1;
  std::uint64_t consumed_ = 0;
  unsigned char last_ = 0;
};

// Checks the input and returns the out-edges of each vertex.
void validateInput(TokenReader& input, int& n, std::uint32_t* out) {
  if (!input.next()) fault(input.here(), "expected the number of vertices");
  long vertices = input.number();
  if (vertices < 1 || vertices > MaxVertex)
    fault(input.at(), "the number of vertices " + std::to_string(vertices) + " is not in 1..25");
  n = static_cast<int>(vertices);
  while (input.next()) {
    long from = input.number();
    std::string fromAt = input.at();
    if (from < 1 || from > n) fault(fromAt, "vertex " + std::to_string(from) + " is not in 1..n");
    if (!input.next()) fault(fromAt, "the last edge has no target");
    long to = input.number();
    if (to < 1 || to > n) fault(input.at(), "vertex " + std::to_string(to) + " is not in 1..n");
    out[from] |= 1u << to;
  }
  input.expectProperEnd();
}

}  // namespace

// Beyond 0, 1 and 2.
const int platform::CrashExitStatus = 3;

int main(int argc, char** argv) {
  platform::startUp(argc, argv);
  int count = platform::argumentCount();
  if (count != 1 && count != 2) {
    const char usage[] = "usage: validate INPUT [ANSWER]\n";
    platform::writeStandardError(usage, sizeof usage - 1);
    platform::endProcess(2);
  }
  // The contestant's role, so that a missing file is reported rather than read as empty.
  inputStream.open(platform::argument(1), RoleOutput);
  TokenReader input(inputStream, platform::argument(1));
  int n = 0;
  std::uint32_t out[MaxVertex + 1] = {};
  validateInput(input, n, out);
  if (count == 2) {
    answerStream.open(platform::argument(2), RoleOutput);
    TokenReader answer(answerStream, platform::argument(2));
    if (!answer.next()) fault(answer.here(), "expected the number of paths");
    long jury = answer.number();
    std::string juryAt = answer.at();
    if (answer.next()) fault(answer.at(), "more than one number");
    answer.expectProperEnd();
    long optimum = static_cast<long>(minimumPathCover(n, out).paths.size());
    if (jury != optimum)
      fault(juryAt, "the jury's count " + std::to_string(jury) + " is not the optimum " +
                        std::to_string(optimum));
  }
  platform::endProcess(0);
}
