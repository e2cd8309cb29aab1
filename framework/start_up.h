// The framework's globals, set once at start-up, and initChecker, which checks the command
// line and opens the three files every check reads.
#pragma once

#include "framework/check_stream.h"
#include "framework/text.h"

// The result file's whole name as given; null when the verdict goes to the console. A failure
// of the check, which is never written to the result file, sets it back to null.
extern const char* resultFileName;
// Only for the usage text.
extern Text programName;
extern CheckStream inputStream;
extern CheckStream outputStream;
extern CheckStream answerStream;

// Returns with the streams open and the result file noted, or ends the run.
void initChecker();

// Ends the run with the usage failure: the program's name followed by `arguments`.
[[noreturn]] void reportUsage(const Text& name, const Text& arguments);
