// The strict reader: the layout is checked byte by byte as the file is read, so a fault is found
// at its byte without reading further, whatever follows it (an endless pipe included).
#include "tools/graph_file_reader.h"

#include <cstring>

#include "tools/tool_message.h"

GraphFileReader::GraphFileReader(const char* name) : buffer_(new unsigned char[BufferSize]) {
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

// A constructor that faulted has ended the run, so every reader here holds an open file.
GraphFileReader::~GraphFileReader() {
  platform::closeFile(file_);
}

void GraphFileReader::fault(Position at, const std::string& what) const {
  // Appended, not added: ":" + std::to_string(...) trips a false warning of GCC 12 (-Wrestrict).
  std::string position;
  position.append(":").append(std::to_string(at.line));
  position.append(":").append(std::to_string(at.column));
  endWithFault(shownName_, position, what);
}

void GraphFileReader::fault(const std::string& what) const {
  endWithFault(shownName_, "", what);
}

int GraphFileReader::peek() {
  if (next_ == end_) {
    std::ptrdiff_t count = platform::readBlock(file_, buffer_.get(), BufferSize);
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

void GraphFileReader::refuseLayoutByte(int byte) const {
  if (byte == '\t') fault(here_, "a tab (numbers are separated by one space)");
  if (byte == '\r') fault(here_, "a CR (lines end with an LF alone)");
}

bool GraphFileReader::nextLine() {
  int byte = peek();
  if (byte == -1) return false;
  if (byte == '\n') fault(here_, "an empty line");
  if (byte == ' ') fault(here_, "a space at the start of the line");
  lineEnded_ = false;
  tokenRead_ = false;
  return true;
}

bool GraphFileReader::nextToken() {
  if (lineEnded_) return false;
  int byte = peek();
  if (tokenRead_) {
    // A token ends only at a space, an LF or the end of the file.
    if (byte == -1) fault(here_, "the last line has no line end");
    if (byte == '\n') {
      take();
      lineEnded_ = true;
      return false;
    }
    Position space = here_;
    take();
    byte = peek();
    if (byte == ' ') fault(here_, "two spaces in a row");
    if (byte == '\n' || byte == -1) fault(space, "a space at the end of the line");
  }
  tokenRead_ = true;
  tokenStart_ = here_;
  token_.clear();
  while (byte != ' ' && byte != '\n' && byte != -1) {
    refuseLayoutByte(byte);
    if (token_.size() == MaxToken) fault(tokenStart_, "token too long");
    token_ += static_cast<char>(take());
    byte = peek();
  }
  return true;
}
