// The reading rules shared by every file of a check: one character of lookahead over a block
// buffer, strict integer tokens, and the role-dependent blame for a defect.
#include "framework/check_stream.h"

#include <cstdint>

#include "framework/cp866.h"
#include "framework/line_ends.h"
#include "framework/report.h"
#include "framework/verdict.h"

namespace {

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "$" and hexadecimal digits with at most 32 significant bits, taken as a two's-complement
// pattern.
bool parseHexDigits(const Text& token, std::size_t at, std::uint32_t& bits) {
  if (at == token.size()) return false;
  bits = 0;
  for (; at < token.size(); ++at) {
    int digit = hexDigitValue(token[at]);
    if (digit < 0 || bits >> 28 != 0) return false;
    bits = bits << 4 | static_cast<std::uint32_t>(digit);
  }
  return true;
}

// Decimal digits whose magnitude is at most `limit`; never wraps around.
bool parseDecimalDigits(const Text& token, std::size_t at, std::uint32_t limit,
                        std::uint32_t& magnitude) {
  if (at == token.size()) return false;
  std::uint64_t value = 0;
  for (; at < token.size(); ++at) {
    char c = token[at];
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > limit) return false;
  }
  magnitude = static_cast<std::uint32_t>(value);
  return true;
}

// An optional sign, then decimal digits in the 32-bit range or "$" and hexadecimal digits.
bool parseInteger(const Text& token, std::int32_t& value) {
  std::size_t at = 0;
  bool negative = false;
  if (at < token.size() && (token[at] == '+' || token[at] == '-')) {
    negative = token[at] == '-';
    ++at;
  }
  std::uint32_t bits;
  if (at < token.size() && token[at] == '$') {
    if (!parseHexDigits(token, at + 1, bits)) return false;
  } else {
    std::uint32_t limit = negative ? 2147483648u : 2147483647u;
    if (!parseDecimalDigits(token, at, limit, bits)) return false;
  }
  // Negating the pattern in unsigned arithmetic gives the 32-bit two's-complement result.
  value = static_cast<std::int32_t>(negative ? 0u - bits : bits);
  return true;
}

}  // namespace

void CheckStream::open(const char* fileName, StreamRole streamRole) {
  std::int64_t size = 0;
  platform::OpenResult opened = platform::openForReading(fileName, file, size);
  onStandardInput = false;
  start(Text::fromName(fileName), streamRole, opened, size);
}

void CheckStream::openStandardInput(const Text& shownName) {
  std::int64_t size = 0;
  platform::OpenResult opened = platform::openStandardInput(file, size);
  onStandardInput = true;
  start(shownName, RoleOutput, opened, size);
}

void CheckStream::start(const Text& shownName, StreamRole streamRole, platform::OpenResult opened,
                        std::int64_t size) {
  name = shownName;
  role = streamRole;
  isOpen = false;
  fileSize = 0;
  lookahead = EndMarker;
  cursor_ = dataEnd_ = buffer_;
  *dataEnd_ = EndMarker;
  linesBefore_ = columnBefore_ = tokenBefore_ = 0;
  switch (opened) {
    case platform::OpenResult::Missing:
      // Only the contestant is blamed for a missing file; the others read as empty.
      if (role == RoleOutput) streamError("Отсутствует файл "_cp866 + name, {.kind = MissingFile});
      return;
    case platform::OpenResult::Failed:
      reportVerdict(VerdictFail, "Ошибка открытия файла "_cp866 + name,
                    {.kind = OpenFailed, .file = role});
    case platform::OpenResult::Opened:
      break;
  }
  isOpen = true;
  fileSize = size > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(size);
  loadNext();
}

void CheckStream::close() {
  if (isOpen) platform::closeFile(file);
  isOpen = false;
  lookahead = EndMarker;
}

unsigned char CheckStream::currentChar() {
  if (eof()) streamError("Чтение после конца файла"_cp866, {.kind = ReadPastEnd}, VerdictFail);
  return lookahead;
}

unsigned char CheckStream::nextChar() {
  unsigned char c = currentChar();
  if (isOpen) loadNext();
  return c;
}

void CheckStream::loadNext() {
  for (;;) {
    unsigned char c = *cursor_;
    if (c != EndMarker) {
      ++cursor_;
      lookahead = c;
      return;
    }
    // A byte 26 inside the data ends the text; the one past the data means "read on".
    if (cursor_ != dataEnd_ || !refill()) {
      lookahead = EndMarker;
      return;
    }
  }
}

bool CheckStream::refill() {
  if (countsLines) leaveBlock();
  std::ptrdiff_t count = platform::readBlock(file, buffer_, BlockSize);
  if (count < 0) {
    // Taking a failed read for the end of the file could accept an output cut short. The stream
    // ends first, so nothing can read it again while the failure is reported.
    lookahead = EndMarker;
    reportVerdict(VerdictFail, "Ошибка чтения файла "_cp866 + name,
                  {.kind = ReadFailed, .file = role});
  }
  if (count == 0) return false;
  cursor_ = buffer_;
  dataEnd_ = buffer_ + count;
  *dataEnd_ = EndMarker;
  return true;
}

void CheckStream::leaveBlock() {
  const unsigned char* lineStart = dataEnd_;
  while (lineStart != buffer_ && lineStart[-1] != '\n') --lineStart;
  const unsigned char* tokenStart = dataEnd_;
  while (tokenStart != lineStart && !WhitespaceSet.contains(tokenStart[-1])) --tokenStart;
  linesBefore_ += static_cast<std::int64_t>(countLineEnds(buffer_, dataEnd_));
  columnBefore_ = (lineStart == buffer_ ? columnBefore_ : 0) + (dataEnd_ - lineStart);
  tokenBefore_ = (tokenStart == buffer_ ? tokenBefore_ : 0) + (dataEnd_ - tokenStart);
  cursor_ = dataEnd_ = buffer_;
  *dataEnd_ = EndMarker;
}

TextPlace CheckStream::placeOf(const unsigned char* at, bool tokenStart) const {
  if (!countsLines || cursor_ == nullptr) return {0, 0};
  const unsigned char* lineStart = at;
  while (lineStart != buffer_ && lineStart[-1] != '\n') --lineStart;
  std::int64_t column = (lineStart == buffer_ ? columnBefore_ : 0) + (at - lineStart) + 1;
  if (tokenStart) {
    // A token holds no line end, so it starts on the line where it ends.
    const unsigned char* start = at;
    while (start != lineStart && !WhitespaceSet.contains(start[-1])) --start;
    column -= (at - start) + (start == buffer_ ? tokenBefore_ : 0);
  }
  return {linesBefore_ + static_cast<std::int64_t>(countLineEnds(buffer_, at)) + 1, column};
}

// Past the text's end reading stands at the cursor; before it, the lookahead is the byte before.
TextPlace CheckStream::tokenPlace() const {
  return placeOf(eof() ? cursor_ : cursor_ - 1, true);
}

TextPlace CheckStream::readingPlace() const {
  return placeOf(eof() ? cursor_ : cursor_ - 1, false);
}

void CheckStream::skipMembers(const CharSet& set) {
  while (set.contains(lookahead)) {
    // The byte 26 after the block's data is outside every set, so the skip stops there at last.
    unsigned char* next = const_cast<unsigned char*>(set.skip(cursor_));
    if (*next != EndMarker) {
      lookahead = *next;
      cursor_ = next + 1;
      return;
    }
    cursor_ = next;
    loadNext();
  }
}

Text CheckStream::readToken(const CharSet& skip, const CharSet& delimiters) {
  skipChars(skip);
  Text token;
  while (!eof() && !delimiters.contains(lookahead)) {
    // The lookahead and the rest of the token in this block join the token in one step.
    const unsigned char* end = cursor_;
    while (*end != EndMarker && !delimiters.contains(*end)) ++end;
    std::size_t length = 1 + static_cast<std::size_t>(end - cursor_);
    if (length > Text::Capacity - token.size())
      streamError("Слишком длинная строка во входном файле"_cp866, {.kind = TokenTooLong});
    token += static_cast<char>(lookahead);
    token.append(reinterpret_cast<const char*>(cursor_), length - 1);
    cursor_ += length - 1;
    loadNext();
  }
  return token;
}

std::int32_t CheckStream::readNumberToken() {
  skipChars(WhitespaceSet);
  if (eof())
    streamError("Неожиданный конец файла, ожидалось целое число"_cp866, {.kind = UnexpectedEnd});
  Text token = readToken(EmptySet, WhitespaceSet);
  std::int32_t value;
  if (!parseInteger(token, value))
    streamError("Вместо \""_cp866 + token + "\" ожидалось целое число"_cp866,
                {.kind = NotAnInteger, .text = token});
  return value;
}

void CheckStream::numberTooLarge(std::int32_t value) {
  streamError("Слишком большое число (ожидалось Integer)"_cp866,
              {.kind = NumberOutOfRange, .numbers = {value}});
}

bool CheckStream::seekEoln() {
  skipChars(BlankSet);
  return eoln();
}

void CheckStream::streamError(const Text& message, Fault fault, Verdict outputVerdict) {
  fault.file = role;
  if (role == RoleOutput) reportVerdict(outputVerdict, message, fault);
  reportVerdict(VerdictFail, message + " ("_cp866 + name + ")"_cp866, fault);
}
