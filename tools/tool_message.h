// How the problem-setter tools end on a fault: one line on standard error, the name of the file
// at fault, then ":LINE:COLUMN" where there is a position, ": " and what is wrong, with exit
// status 1. Every byte shows as its console glyph, as in the front ends' messages, so no byte
// of a file or a name reaches a terminal as a control sequence.
#pragma once

#include <string>

// `position` is empty or ":LINE:COLUMN".
[[noreturn]] void endWithFault(const char* name, const std::string& position,
                               const std::string& what);

// A wrong command line: the started name and `fault`, what is wrong with it, then "usage: ", the
// started name and `arguments`, on standard error, with exit status 2.
[[noreturn]] void endWithUsage(const std::string& fault, const char* arguments);

// The fault of a command line with `given` file names where `expected` ("one file name") are
// wanted.
std::string namesFault(std::size_t given, const char* expected);
