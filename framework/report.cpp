// The decision of a verdict, shared by every program: the description by code, the final test
// for extra output, and codes that are no verdict turned into failures of the check.
#include "framework/report.h"

#include "framework/cp866.h"
#include "framework/delivery.h"
#include "framework/start_up.h"

namespace {

// True while the final test for extra output reads the output, the only read of a report.
bool inFinalTest = false;

VerdictReport decideVerdict(Verdict code, const Text& comment, const Fault& fault) {
  switch (code) {
    case VerdictOk: {
      inFinalTest = true;
      bool nothingElse = outputStream.seekEof();
      inFinalTest = false;
      if (nothingElse) return {VerdictOk, LightGreen, "ok"_cp866, comment, fault};
      return {VerdictPresentationError,
              LightCyan,
              "PE Неверный формат вывода"_cp866,
              "Лишняя информация в выходном файле"_cp866,
              {.kind = ExtraOutput, .file = RoleOutput}};
    }
    case VerdictWrongAnswer:
      return {code, LightRed, "WA Неверный ответ"_cp866, comment, fault};
    case VerdictPresentationError:
      return {code, LightRed, "PE Неверный формат вывода"_cp866, comment, fault};
    case 3:
    case 4:
      return failureReport("Неверный код результата проверки"_cp866,
                           {.kind = InvalidCode, .numbers = {code}});
    case VerdictFail:
      return failureReport(comment, fault);
    default:
      Text score = code == VerdictPartialBase ? Text() : intToText(code - VerdictPartialBase);
      return {code, Yellow, "PC"_cp866 + score + " Частично верный ответ"_cp866, comment, fault};
  }
}

}  // namespace

VerdictReport failureReport(const Text& comment, const Fault& fault) {
  return {VerdictFail, LightRed, "ОШИБКА"_cp866, comment, fault};
}

VerdictReport writeFailureReport(const Text& shownName) {
  return writeFailureReport(shownName, shownName);
}

VerdictReport writeFailureReport(const Text& shownName, const Text& englishName) {
  return failureReport("Невозможно создать файл с результатом проверки "_cp866 + shownName,
                       {.kind = CannotWrite, .text = englishName});
}

void reportVerdict(Verdict code, const Text& comment) {
  reportVerdict(code, comment, {.kind = CommentFault, .text = comment});
}

void reportVerdict(Verdict code, const Text& comment, const Fault& fault) {
  // A read that fails in the final test reports from inside the decision. That report is a
  // failure of the check, delivered as it is, without deciding again; the flag is cleared first
  // for a test harness, whose next run starts in the same process.
  if (inFinalTest) {
    inFinalTest = false;
    deliverVerdict(failureReport(comment, fault));
  }
  deliverVerdict(decideVerdict(code, comment, fault));
}
