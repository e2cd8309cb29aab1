// The delivery of the judges that read a verdict from the exit status (the Kattis format, ejudge,
// Polygon-style), the last two with the message as one line on a standard stream.
#pragma once

#include "framework/report.h"

struct VerdictStatuses {
  int accepted;
  int wrongAnswer;  // also any partial score, which the check never gives
  int presentationError;
  int failure;
};

int exitStatusOf(Verdict code, const VerdictStatuses& statuses);

enum class MessageStream { StandardOutput, StandardError };

[[noreturn]] void deliverByExitStatus(const VerdictReport& report, const VerdictStatuses& statuses,
                                      MessageStream stream);
