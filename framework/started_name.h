// The name a program was started by, for its usage line, --help and --version: the same file is
// check-kattis in the build and pathcover-kattis once installed.
#pragma once

#include <string>

// The program's path without its folders, a slash or a backslash ending one; "pathcover" when
// the system gives no path.
std::string startedName();
