// Fuzz target: any bytes as a file behind a check stream of any role, read by a sequence of
// stream operations that the input chooses. Layout: role byte, operation count, operations,
// then the file's bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/start_up.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/in_process.h"

namespace {

CheckStream& streamOf(StreamRole role) {
  if (role == RoleOutput) return outputStream;
  return role == RoleInput ? inputStream : answerStream;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  StreamRole role = static_cast<StreamRole>(data[0] % 3);
  std::size_t operationCount = data[1] < size - 2 ? data[1] : size - 2;
  const std::uint8_t* operations = data + 2;
  const char* file = reinterpret_cast<const char*>(operations + operationCount);
  const std::string path = scratchFolder() + "/file";
  writeFile(path, file, size - 2 - operationCount);

  CheckStream& stream = streamOf(role);
  RunEnd end = runInProcess([&] {
    stream.open(path.c_str(), role);
    for (std::size_t i = 0; i < operationCount; ++i) {
      switch (operations[i] % 6) {
        case 0:
          stream.readInt();
          break;
        case 1:
          stream.readLongInt();
          break;
        case 2:
          if (stream.seekEof()) FUZZ_CHECK(stream.eof());
          break;
        case 3:
          if (stream.seekEoln()) FUZZ_CHECK(stream.eoln());
          FUZZ_CHECK(stream.lookahead != ' ' && stream.lookahead != '\t');
          break;
        case 4:
          stream.nextChar();
          break;
        case 5:
          FUZZ_CHECK(stream.readToken(BlankSet, WhitespaceSet).size() <= Text::Capacity);
          break;
      }
    }
  });

  FUZZ_CHECK(isSafeConsoleText(end.console));
  if (!end.ended) {
    FUZZ_CHECK(end.console.empty());
    return 0;
  }
  // A reading defect is the contestant's presentation error or the check's failure.
  if (role == RoleOutput) {
    FUZZ_CHECK(end.status == 2 || end.status == 5);
  } else {
    FUZZ_CHECK(end.status == 5);
  }
  FUZZ_CHECK(startsWith(end.console, end.status == 2 ? "PE Неверный формат вывода " : "ОШИБКА "));
  return 0;
}
