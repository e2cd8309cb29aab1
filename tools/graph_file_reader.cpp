#include "tools/graph_file_reader.h"

#include <cstring>

#include "tools/tool_message.h"

namespace {

constexpr int EndOfText = 26;

}  // namespace

GraphFileReader::GraphFileReader(const char* name) {
  bool standardInput = std::strcmp(name, "-") == 0;
  shownName_ = standardInput ? "<standard input>" : name;
  std::int64_t size = 0;
  platform::OpenResult opened = standardInput ? platform::openStandardInput(file_, size)
                                              : platform::openForReading(name, file_, size);
  if (opened == platform::OpenResult::Opened) return;
  endWithFault(shownName_, "",
               opened == platform::OpenResult::Missing ? "cannot open: no such file"
                                                       : "cannot open: not a readable file");
}

void GraphFileReader::fault(Position at, const std::string& what) const {
  // Appended, not added: ":" + std::to_string(...) trips a false warning of GCC 12 (-Wrestrict).
  std::string position;
  position.append(":").append(std::to_string(at.line));
  position.append(":").append(std::to_string(at.column));
  endWithFault(shownName_, position, what);
}

int GraphFileReader::peek() {
  if (next_ == end_) {
    std::ptrdiff_t count = platform::readBlock(file_, buffer_, sizeof buffer_);
    if (count < 0) fault(here_, "the file cannot be read from here on");
    next_ = 0;
    end_ = static_cast<std::size_t>(count);
    if (count == 0) return -1;
  }
  return buffer_[next_];
}

int GraphFileReader::take() {
  int byte = peek();
  if (byte == -1) return byte;
  ++next_;
  if (byte == '\n') {
    ++here_.line;
    here_.column = 1;
  } else {
    ++here_.column;
  }
  return byte;
}

bool GraphFileReader::next() {
  token_.clear();
  for (;;) {
    if (atEnd_) return false;
    int byte = peek();
    if (byte == -1) {
      atEnd_ = true;
      return !token_.empty();
    }
    if (byte == EndOfText) {
      Position at = here_;
      take();
      if (peek() != -1) fault(here_, "data after a byte 26");
      here_ = at;  // the text ends where the byte 26 is
      atEnd_ = true;
      return !token_.empty();
    }
    bool separator = byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
    if (separator && !token_.empty()) return true;
    if (byte == '\r') {
      Position at = here_;
      take();
      if (peek() != '\n') fault(at, "a lone CR");
      lastByte_ = '\r';
      continue;
    }
    if (!separator) {
      if (token_.empty()) tokenStart_ = here_;
      if (token_.size() == MaxToken) fault(tokenStart_, "token too long");
      token_ += static_cast<char>(byte);
    }
    lastByte_ = take();
  }
}

void GraphFileReader::expectLineEndAtEnd() {
  if (lastByte_ != -1 && lastByte_ != '\n') fault(here_, "the last line has no line end");
}
