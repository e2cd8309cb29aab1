// reportVerdict: the only way a run ends. The decision (the description of a code, the final
// test for extra output, invalid codes made failures) is the framework's; the delivery (the
// classic console and result file, or a judging system's protocol) is each program's own,
// chosen when the program is linked.
#pragma once

#include "framework/text.h"
#include "framework/verdict.h"

// Foreground colours of a 16-colour text console.
enum ConsoleColour { LightGrey = 7, LightGreen = 10, LightCyan = 11, LightRed = 12, Yellow = 14 };

// A decided verdict: its final code, description and comment, and the colour a console shows
// the description in.
struct VerdictReport {
  Verdict code;
  ConsoleColour colour;
  Text description;
  Text comment;
};

[[noreturn]] void reportVerdict(Verdict code, const Text& comment);

// A failure of the check with this comment.
VerdictReport failureReport(const Text& comment);

// Supplied by each program: shows or writes the decided verdict and ends the process.
[[noreturn]] void deliverVerdict(const VerdictReport& report);
