// check-kattis: the check for judges of the Kattis problem format (DOMjudge among them).
// Call: check-kattis INPUT ANSWER FEEDBACK_DIR [FLAGS...] < OUTPUT. Exit 42 accepts, 43
// rejects (a wrong answer or a presentation error), 1 is a failure of the check; the message
// goes to judgemessage.txt in the feedback folder, and a failure's to judgeerror.txt as well: in
// English, or in Russian for --language=ru among the validator flags or PATHCOVER_LANGUAGE=ru.
#include <string>

#include "check/path_cover.h"
#include "framework/cp866.h"
#include "framework/delivery.h"
#include "framework/help_and_version.h"
#include "framework/start_up.h"
#include "judges/command_line.h"
#include "judges/exit_status_delivery.h"
#include "judges/message.h"
#include "platform/platform.h"

namespace {

// 43 rejects both a wrong answer and a presentation error: the format has no such verdict.
constexpr VerdictStatuses KattisStatuses = {
    .accepted = 42, .wrongAnswer = 43, .presentationError = 43, .failure = 1};

// Empty until the command line has named them: a usage failure has only standard error.
std::string judgeMessagePath;
std::string judgeErrorPath;

}  // namespace

void deliverVerdict(const VerdictReport& decided) {
  VerdictReport report = decided;
  MessageLine message = frontEndMessage(report, MessageCharacters::Utf8);
  if (judgeMessagePath.empty()) {
    platform::writeStandardError(message.bytes, message.size);
    platform::endProcess(exitStatusOf(report.code, KattisStatuses));
  }
  // The judges are shown a failure of the check in judgeerror.txt too. The folder's files are
  // never written through a link planted there.
  const platform::NewFile files[] = {{judgeMessagePath.c_str(), message.bytes, message.size},
                                     {judgeErrorPath.c_str(), message.bytes, message.size}};
  std::size_t count = report.code == VerdictFail ? 2 : 1;
  std::size_t failed = platform::writeNewFilesNotLinked(files, count);
  if (failed < count) {
    report = writeFailureReport(Text::fromName(files[failed].name));
    message = frontEndMessage(report, MessageCharacters::Utf8);
    platform::writeStandardError(message.bytes, message.size);
  }
  platform::endProcess(exitStatusOf(report.code, KattisStatuses));
}

// Neither 42, 43 nor 1.
constexpr int CrashExitStatus = 2;

const char Help[] =
    " INPUT ANSWER FEEDBACK_DIR [--language=ru|en] [ignored...] < OUTPUT\n"
    "Checks a contestant's cover of a directed graph by vertex-disjoint paths, as the output\n"
    "validator of a problem in the Kattis problem format (problemtools, DOMjudge).\n"
    "The message goes to judgemessage.txt in FEEDBACK_DIR, and a failure's to judgeerror.txt\n"
    "too; neither is written through a symbolic link. The message is in English, or in Russian\n"
    "with --language=ru among the validator flags or PATHCOVER_LANGUAGE=ru in the environment.\n"
    "Exit status: 42 accepted, 43 wrong answer or presentation error, 1 failure of the check.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Help);
  // The problem's validator flags follow the feedback folder.
  setMessageLanguage(chooseLanguage(4));
  if (platform::argumentCount() < 3 || *platform::argument(3) == '\0')
    reportUsage(startedNameText(),
                " <input file> <answer file> <feedback folder> < <output file>"_cp866);
  // The format promises a path separator at the end of the folder; not every judge keeps it.
  std::string folder = platform::argument(3);
  if (folder.back() != '/') folder += '/';
  judgeMessagePath = folder + "judgemessage.txt";
  judgeErrorPath = folder + "judgeerror.txt";
  // Standard input first: were it closed, the next file opened would take its place.
  outputStream.openStandardInput("<стандартный ввод>"_cp866);
  inputStream.open(platform::argument(1), RoleInput);
  answerStream.open(platform::argument(2), RoleAnswer);
  readGraph();
  checkPaths();
}
