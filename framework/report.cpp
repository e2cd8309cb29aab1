// The decision of a verdict, shared by every program: the description by code, the final test
// for extra output, and codes that are no verdict turned into failures of the check.
#include "framework/report.h"

#include "framework/cp866.h"
#include "framework/start_up.h"

namespace {

VerdictReport decideVerdict(Verdict code, const Text& comment) {
  switch (code) {
    case VerdictOk:
      // The only read of a report. Its one possible error, a failed read, is a failure of the
      // check, which reads nothing, so the report cannot run into itself more than once.
      if (outputStream.seekEof()) return {VerdictOk, LightGreen, "ok"_cp866, comment};
      return {VerdictPresentationError, LightCyan, "PE Неверный формат вывода"_cp866,
              "Лишняя информация в выходном файле"_cp866};
    case VerdictWrongAnswer:
      return {code, LightRed, "WA Неверный ответ"_cp866, comment};
    case VerdictPresentationError:
      return {code, LightRed, "PE Неверный формат вывода"_cp866, comment};
    case 3:
    case 4:
      return failureReport("Неверный код результата проверки"_cp866);
    case VerdictFail:
      return failureReport(comment);
    default:
      Text score = code == VerdictPartialBase ? Text() : intToText(code - VerdictPartialBase);
      return {code, Yellow, "PC"_cp866 + score + " Частично верный ответ"_cp866, comment};
  }
}

}  // namespace

VerdictReport failureReport(const Text& comment) {
  return {VerdictFail, LightRed, "ОШИБКА"_cp866, comment};
}

void reportVerdict(Verdict code, const Text& comment) {
  deliverVerdict(decideVerdict(code, comment));
}
