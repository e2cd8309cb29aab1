// The command line of the front ends that name all three files: the input first, then the
// output and the answer in the order the judge passes them.
#pragma once

#include "framework/text.h"

// The started name (framework/started_name.h) as a message shows it.
Text startedNameText();

// Opens the input (the first argument), the output and the answer from the positions given.
void openFiles(int outputPosition, int answerPosition);
// Ends with the usage failure unless there are exactly three names; otherwise opens them.
void openThreeFiles(const Text& usage, int outputPosition, int answerPosition);
