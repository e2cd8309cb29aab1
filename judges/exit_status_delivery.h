// The delivery of the judges that read a verdict from the exit status and the message from one
// line on a standard stream (ejudge, Polygon-style).
#pragma once

#include "framework/report.h"

struct VerdictStatuses {
  int accepted;
  int wrongAnswer;  // also any partial score, which the check never gives
  int presentationError;
  int failure;
};

enum class MessageStream { StandardOutput, StandardError };

[[noreturn]] void deliverByExitStatus(const VerdictReport& report, const VerdictStatuses& statuses,
                                      MessageStream stream);
