// The verdicts the judge gives a solution on one test, and the verdicts a submission can be
// filed under (problemtools' folders), which --expect names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class Outcome {
  Accepted,
  WrongAnswer,
  PresentationError,
  TimeLimit,
  MemoryLimit,
  OutputLimit,
  RunTimeError,
  // The check itself failed: no verdict of the solution's.
  JudgeError,
};

// AC, WA, PE, TLE, MLE, OLE, RTE, JE.
const char* shortName(Outcome outcome);

enum class Filed { Accepted, WrongAnswer, TimeLimit, RunTimeError };

// AC, WA, TLE, RTE, or the folder names accepted, wrong_answer, time_limit_exceeded,
// run_time_error.
std::optional<Filed> filedByName(std::string_view name);
// Every name filedByName takes, for a message: "AC or accepted, WA or wrong_answer, ...".
std::string filedNames();
const char* shortName(Filed filed);

// As a judge of the Kattis format files it: a presentation error is a wrong answer, and running
// out of memory or of output room is a run-time error.
bool isFiledAs(Outcome outcome, Filed filed);
