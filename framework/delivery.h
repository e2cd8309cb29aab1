// deliverVerdict: where a decided verdict goes. Each program links exactly one delivery: the
// console and result-file delivery for check, a judging system's protocol for each front end,
// standard error for the tools.
#pragma once

#include "framework/report.h"

// Called once a run, by reportVerdict, with a report whose code is final. Shows or writes it and
// ends the process through platform::endProcess, never by reporting again: a verdict that cannot
// be written where it belongs becomes the delivery's own failure (writeFailureReport).
[[noreturn]] void deliverVerdict(const VerdictReport& report);
