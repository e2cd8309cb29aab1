// The front ends' English: a decided verdict worded anew from its fault, naming the line of the
// fault in the contestant's output (and the column, for a token) and, for a fault of the jury's
// files, the file. A token is quoted in printable ASCII, every other byte as \xNN, so that no
// byte reads as a glyph it is not, nor as a blank.
#pragma once

#include "framework/report.h"

// The same verdict with an English description and comment.
VerdictReport inEnglish(const VerdictReport& report);
