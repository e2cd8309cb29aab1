// Fuzz target: the whole check on any three files. Layout: a flags byte (1: name a result file;
// 2, 4, 8: leave out the input, the output, the answer), then the input, the output and the
// answer, separated by the byte 0x1E.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "check/path_cover.h"
#include "framework/start_up.h"
#include "platform/platform.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/cp866_bytes.h"
#include "tests/support/in_process.h"

namespace {

constexpr char Separator = 0x1E;
// The checker's own.
constexpr int CrashExitStatus = 4;
constexpr char Untouched[] = "left from an earlier run";

// The part of the fuzz input up to the next separator, or to its end.
std::string nextPart(const char*& at, const char* end) {
  const char* stop = static_cast<const char*>(memchr(at, Separator, end - at));
  if (stop == nullptr) stop = end;
  std::string part(at, stop);
  at = stop == end ? end : stop + 1;
  return part;
}

const std::string Descriptions[] = {"ok", "WA Неверный ответ ", "PE Неверный формат вывода "};

// Exactly three CR LF lines with the three keys, and a number that is a verdict with its own
// description, in code page 866.
void checkResultFile(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t crlf; (crlf = bytes.find("\r\n", start)) != std::string::npos; start = crlf + 2)
    lines.push_back(bytes.substr(start, crlf - start));
  FUZZ_CHECK(start == bytes.size());
  FUZZ_CHECK(lines.size() == 3);
  FUZZ_CHECK(lines[0].size() == 18 && startsWith(lines[0], ".Result Number = "));
  int number = lines[0][17] - '0';
  FUZZ_CHECK(number >= 0 && number <= 2);
  FUZZ_CHECK(startsWith(lines[1], ".Result Description = "));
  FUZZ_CHECK(startsWith(lines[2], ".Check Comments = "));
  FUZZ_CHECK(lines[1].find('\n') == std::string::npos && lines[2].find('\n') == std::string::npos);
  static const std::string Cp866Descriptions[] = {bytesOf("ok"_cp866),
                                                  bytesOf("WA Неверный ответ"_cp866),
                                                  bytesOf("PE Неверный формат вывода"_cp866)};
  FUZZ_CHECK(lines[1].substr(22) == Cp866Descriptions[number]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  unsigned flags = data[0];
  const char* at = reinterpret_cast<const char*>(data + 1);
  const char* end = reinterpret_cast<const char*>(data + size);
  const std::string& folder = scratchFolder();
  const std::string names[3] = {folder + "/input", folder + "/output", folder + "/answer"};
  const std::string result = folder + "/result";
  for (int i = 0; i < 3; ++i) {
    std::string part = nextPart(at, end);
    unlink(names[i].c_str());
    if (!(flags & (2u << i))) writeFile(names[i], part.data(), part.size());
  }
  bool withResultFile = flags & 1;
  writeFile(result, Untouched, sizeof Untouched - 1);

  std::vector<char*> argv = {const_cast<char*>("check")};
  for (const std::string& name : names) argv.push_back(const_cast<char*>(name.c_str()));
  if (withResultFile) argv.push_back(const_cast<char*>(result.c_str()));
  argv.push_back(nullptr);
  platform::startUp(static_cast<int>(argv.size()) - 1, argv.data(), CrashExitStatus);
  RunEnd run = runInProcess([] {
    initChecker();
    readGraph();
    checkPaths();
  });

  FUZZ_CHECK(run.ended);
  FUZZ_CHECK(run.status == 0 || run.status == 1 || run.status == 2 || run.status == 5);
  FUZZ_CHECK(isSafeConsoleText(run.console));
  std::string resultBytes = readFile(result);
  if (run.status == 5) {
    FUZZ_CHECK(startsWith(run.console, "ОШИБКА "));
    FUZZ_CHECK(resultBytes == Untouched);
  } else if (withResultFile) {
    FUZZ_CHECK(run.status == 0);
    FUZZ_CHECK(run.console.empty());
    checkResultFile(resultBytes);
  } else if (run.status == 0) {
    FUZZ_CHECK(run.console == "ok  \r\n");
    FUZZ_CHECK(resultBytes == Untouched);
  } else {
    FUZZ_CHECK(startsWith(run.console, Descriptions[run.status]));
    FUZZ_CHECK(resultBytes == Untouched);
  }
  return 0;
}
