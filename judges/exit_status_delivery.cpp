/*
 * Ends the process with a verdict: the report becomes one UTF-8 line on the chosen standard
 * stream, then its code becomes the exit status through the table the caller gives. The message
 * goes out first because ending the process does not return.
 */
#include "judges/exit_status_delivery.h"

#include "judges/message.h"
#include "platform/platform.h"

int exitStatusOf(Verdict code, const VerdictStatuses& statuses) {
  switch (code) {
    case VerdictOk:
      return statuses.accepted;
    case VerdictPresentationError:
      return statuses.presentationError;
    case VerdictFail:
      return statuses.failure;
    default:
      return statuses.wrongAnswer;
  }
}

void deliverByExitStatus(const VerdictReport& report, const VerdictStatuses& statuses,
                         MessageStream stream) {
  MessageLine message = frontEndMessage(report, MessageCharacters::Utf8);
  if (stream == MessageStream::StandardOutput) {
    platform::writeStandardOutput(message.bytes, message.size);
  } else {
    platform::writeStandardError(message.bytes, message.size);
  }
  platform::endProcess(exitStatusOf(report.code, statuses));
}
