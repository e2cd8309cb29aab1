// reportVerdict: the only way a run ends. It turns a verdict code into its description, shows
// it on the console or writes the result file, and ends the process with the verdict's status.
#pragma once

#include "framework/text.h"
#include "framework/verdict.h"

[[noreturn]] void reportVerdict(Verdict code, const Text& comment);
