// --help (or -h) and --version for the programs that people start by hand. The checker itself
// keeps its usage failure for any other argument count, as judges rely on it.
#pragma once

// Ends the run with status 0 when `--help`, `-h` or `--version` is the only argument: the help
// text, or the program's name and version, on standard output (status 1 when it cannot be
// written). Returns otherwise.
void answerHelpAndVersion(const char* help);

// The same answers, for a program that reads them among its other options.
[[noreturn]] void showHelp(const char* help);
[[noreturn]] void showVersion();
