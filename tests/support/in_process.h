// Runs framework code inside the test process. The end of a run, which in the program ends the
// process, is thrown back here instead, with the console's bytes captured from standard error.
#pragma once

#include <functional>
#include <string>

struct RunEnd {
  bool ended = false;  // false when the body returned without reporting a verdict
  int status = -1;
  std::string console;  // what the console showed, as UTF-8
};

// Runs `body` with the console on a file; afterwards closes the streams and forgets the result
// file, so the next run starts as a fresh process would.
RunEnd runInProcess(const std::function<void()>& body);
