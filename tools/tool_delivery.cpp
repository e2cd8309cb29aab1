// How the problem-setter tools end when the framework reports (a missing file, or a failure of
// the input's reading): the comment alone, as the front ends show it, on standard error, and
// exit status 1. A verdict's description means nothing for a tool.
#include "framework/report.h"
#include "judges/judge_message.h"
#include "platform/platform.h"

void deliverVerdict(const VerdictReport& report) {
  VerdictReport commentOnly = {report.code, report.colour, report.comment, Text()};
  JudgeMessage message = judgeMessage(commentOnly, MessageCharacters::Utf8);
  platform::writeStandardError(message.bytes, message.size);
  platform::endProcess(1);
}
