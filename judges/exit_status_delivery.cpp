#include "judges/exit_status_delivery.h"

#include "judges/judge_message.h"
#include "platform/platform.h"

void deliverByExitStatus(const VerdictReport& report, const VerdictStatuses& statuses,
                         MessageStream stream) {
  JudgeMessage message = judgeMessage(report, MessageCharacters::Utf8);
  if (stream == MessageStream::StandardOutput) {
    platform::writeStandardOutput(message.bytes, message.size);
  } else {
    platform::writeStandardError(message.bytes, message.size);
  }
  switch (report.code) {
    case VerdictOk:
      platform::endProcess(statuses.accepted);
    case VerdictPresentationError:
      platform::endProcess(statuses.presentationError);
    case VerdictFail:
      platform::endProcess(statuses.failure);
    default:
      platform::endProcess(statuses.wrongAnswer);
  }
}
