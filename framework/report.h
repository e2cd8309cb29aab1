// reportVerdict: the only way a run ends. The decision (the description of a code, the final
// test for extra output, invalid codes made failures) is the framework's; the delivery is each
// program's own (framework/delivery.h).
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

// The failure of a delivery that cannot write the verdict where it belongs: the file, or the
// stream, that messages show as `shownName`.
VerdictReport writeFailureReport(const Text& shownName);
