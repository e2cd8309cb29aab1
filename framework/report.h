// reportVerdict: the only way a run ends. The decision (the description of a code, the final
// test for extra output, invalid codes made failures) is the framework's; the delivery is each
// program's own (framework/delivery.h).
#pragma once

#include "framework/fault.h"
#include "framework/text.h"
#include "framework/verdict.h"

// Foreground colours of a 16-colour text console.
enum ConsoleColour { LightGrey = 7, LightGreen = 10, LightCyan = 11, LightRed = 12, Yellow = 14 };

// A decided verdict: its final code, description and comment, the colour a console shows the
// description in, and what it is about as data.
struct VerdictReport {
  Verdict code;
  ConsoleColour colour;
  Text description;
  Text comment;
  Fault fault;
};

// A verdict with a comment that has no other form.
[[noreturn]] void reportVerdict(Verdict code, const Text& comment);
// A verdict with its comment and the same fault as data.
[[noreturn]] void reportVerdict(Verdict code, const Text& comment, const Fault& fault);

// A failure of the check with this comment and fault.
VerdictReport failureReport(const Text& comment, const Fault& fault);

// The failure of a delivery that cannot write the verdict where it belongs: the file, or the
// stream, that messages show as `shownName`, and English ones as `englishName`.
VerdictReport writeFailureReport(const Text& shownName);
VerdictReport writeFailureReport(const Text& shownName, const Text& englishName);
