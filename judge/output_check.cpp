// Runs the check on one output with a result file and reads its verdict and comment from it, the
// comment's code page 866 bytes shown as UTF-8 glyphs; a rejected output goes through the
// English front end too, as problemtools would run it, for its message.
#include "judge/output_check.h"

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

#include "framework/render.h"
#include "framework/text.h"
#include "host/child_process.h"
#include "host/whole_file.h"

namespace fs = std::filesystem;

namespace {

// The Kattis format's exit status for a rejected output.
constexpr int KattisRejected = 43;

// The value of the result file's line that starts with `key`, without its CR LF.
std::string resultLine(const std::string& result, const std::string& key) {
  std::size_t start = result.find(key);
  if (start == std::string::npos) return "";
  start += key.size();
  return result.substr(start, result.find("\r\n", start) - start);
}

// The check's console text is UTF-8 glyphs already; only its line ends are left to flatten,
// and any other control byte is refused all the same.
std::string oneLine(const std::string& console) {
  std::string line;
  for (char c : console) {
    unsigned char byte = static_cast<unsigned char>(c);
    if (byte == '\r' || byte == '\n') {
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += byte < 0x20 || byte == 0x7F ? '?' : c;
    }
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Code page 866 bytes as the UTF-8 of their glyphs.
std::string glyphs(const std::string& bytes) {
  MessageLine piece = messagePiece(Text(bytes.data(), bytes.size()));
  return std::string(piece.bytes, piece.size);
}

// The English front end's message on an output the check rejected, without the verdict it
// starts with; the two disagreeing is the judge's error.
CheckedOutput englishMessage(Outcome outcome, const fs::path& kattis, const TestFiles& test,
                             const fs::path& output, const TemporaryFolder& scratch) {
  fs::path feedback = scratch.freshFolder("feedback");
  ChildCommand command;
  command.program = kattis.string();
  command.arguments = {"check-kattis", test.input.string(), test.answer.string(),
                       feedback.string() + "/"};
  command.standardInput = output.string();
  command.standardError = scratch.file("kattis-console").string();
  ChildEnd end = runChild(command);
  if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != KattisRejected)
    return {Outcome::JudgeError, "check-kattis does not reject the output: " +
                                     oneLine(readWholeFile(command.standardError))};
  std::string message = oneLine(readWholeFile(feedback / "judgemessage.txt"));
  for (const char* verdict : {"wrong answer: ", "presentation error: "})
    if (message.rfind(verdict, 0) == 0) message = message.substr(std::strlen(verdict));
  return {outcome, message};
}

bool russianAsked() {
  const char* language = std::getenv("PATHCOVER_LANGUAGE");
  return language != nullptr && std::strcmp(language, "ru") == 0;
}

}  // namespace

CheckedOutput checkOutput(const Locations& locations, const TestFiles& test, const fs::path& output,
                          const TemporaryFolder& scratch) {
  fs::path result = scratch.file("result");
  fs::remove(result);
  ChildCommand command;
  command.program = locations.check.string();
  command.arguments = {"check", test.input.string(), output.string(), test.answer.string(),
                       result.string()};
  command.standardError = scratch.file("check-console").string();
  ChildEnd end = runChild(command);
  if (!WIFEXITED(end.status) || WEXITSTATUS(end.status) != 0) {
    std::string console = oneLine(readWholeFile(command.standardError));
    return {Outcome::JudgeError, "the check failed: " + console};
  }
  // With a result file the check exits with 0 for every verdict it writes; the file tells which.
  std::string text = readWholeFile(result);
  std::string number = resultLine(text, ".Result Number = ");
  std::string message = glyphs(resultLine(text, ".Check Comments = "));
  if (number == "0") return {Outcome::Accepted, message};
  if (number != "1" && number != "2")
    return {Outcome::JudgeError,
            "the check wrote a verdict the judge does not know: " + glyphs(number)};
  Outcome outcome = number == "1" ? Outcome::WrongAnswer : Outcome::PresentationError;
  if (russianAsked()) return {outcome, message};
  return englishMessage(outcome, locations.kattis, test, output, scratch);
}
