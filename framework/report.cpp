// Verdict reporting: the choice of description by code, the final test for extra output, the
// console line or the result file, and the exit status. A failure of the check always goes to
// the console, never to the result file, so a judge cannot read it as a verdict.
#include "framework/report.h"

#include "framework/cp866.h"
#include "framework/start_up.h"
#include "platform/platform.h"

namespace {

enum ConsoleColour { LightGrey = 7, LightGreen = 10, LightCyan = 11, LightRed = 12, Yellow = 14 };

struct Report {
  Verdict code;
  Text comment;
  Text description;
};

void showVerdictText(Report& report, int colour, const Text& text) {
  report.description = text;
  if (!resultFileName.empty()) return;
  platform::consoleSetColour(colour);
  platform::consoleWrite(text.data(), text.size());
}

void failCheck(Report& report, const Text& text) {
  resultFileName.clear();
  report.code = VerdictFail;
  report.comment = text;
  showVerdictText(report, LightRed, "ОШИБКА"_cp866);
  platform::consoleTone();
}

// The three lines are not cut; only the texts in them are at most 255 characters.
class ResultLines {
 public:
  void add(const Text& key, const Text& value) {
    append(key);
    append(value);
    append("\r\n"_cp866);
  }
  bool writeTo(const char* path) const { return platform::writeNewFile(path, bytes_, size_); }

 private:
  void append(const Text& text) {
    for (std::size_t i = 0; i < text.size(); ++i) bytes_[size_++] = text[i];
  }
  char bytes_[3 * (2 * Text::Capacity + 2)];
  std::size_t size_ = 0;
};

bool writeResultFile(const Report& report) {
  ResultLines lines;
  lines.add(".Result Number = "_cp866, intToText(report.code));
  lines.add(".Result Description = "_cp866, report.description);
  lines.add(".Check Comments = "_cp866, report.comment);
  return lines.writeTo(resultFilePath);
}

}  // namespace

void reportVerdict(Verdict code, const Text& comment) {
  Report report{code, comment, Text()};
  switch (code) {
    case VerdictOk:
      // The only read of a report. Its one possible error, a failed read, is a failure of the
      // check, which reads nothing, so the report cannot run into itself more than once.
      if (outputStream.seekEof()) {
        showVerdictText(report, LightGreen, "ok"_cp866);
      } else {
        showVerdictText(report, LightCyan, "PE Неверный формат вывода"_cp866);
        report.code = VerdictPresentationError;
        report.comment = "Лишняя информация в выходном файле"_cp866;
      }
      break;
    case VerdictWrongAnswer:
      showVerdictText(report, LightRed, "WA Неверный ответ"_cp866);
      break;
    case VerdictPresentationError:
      showVerdictText(report, LightRed, "PE Неверный формат вывода"_cp866);
      break;
    case 3:
    case 4:
      failCheck(report, "Неверный код результата проверки"_cp866);
      break;
    case VerdictFail:
      failCheck(report, comment);
      break;
    default:
      Text score = code == VerdictPartialBase ? Text() : intToText(code - VerdictPartialBase);
      showVerdictText(report, Yellow, "PC"_cp866 + score + " Частично верный ответ"_cp866);
      break;
  }
  if (!resultFileName.empty() && !writeResultFile(report))
    failCheck(report, "Невозможно создать файл с результатом проверки "_cp866 + resultFileName);
  if (resultFileName.empty())
    showVerdictText(report, LightGrey, " "_cp866 + report.comment + " \r\n"_cp866);
  platform::consoleRestore();
  // A failure leaves the streams open, as the check found them.
  if (report.code == VerdictFail) platform::endProcess(VerdictFail);
  inputStream.close();
  outputStream.close();
  answerStream.close();
  platform::endProcess(resultFileName.empty() ? static_cast<std::uint8_t>(report.code) : 0);
}
