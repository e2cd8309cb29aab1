// The verdicts' short names, problemtools' folder names for --expect, and how a folder takes a
// verdict.
#include "judge/outcome.h"

const char* shortName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Accepted:
      return "AC";
    case Outcome::WrongAnswer:
      return "WA";
    case Outcome::PresentationError:
      return "PE";
    case Outcome::TimeLimit:
      return "TLE";
    case Outcome::MemoryLimit:
      return "MLE";
    case Outcome::OutputLimit:
      return "OLE";
    case Outcome::RunTimeError:
      return "RTE";
    case Outcome::JudgeError:
      break;
  }
  // Reached by JudgeError alone among the named verdicts. With no default case, a compiler that
  // checks switches over enums can point out a verdict added without a name.
  return "JE";
}

namespace {

struct FiledNames {
  Filed filed;
  const char* shortName;
  const char* folder;
};

// One row per Filed value, walked by the three functions below. The folder names must match those
// findSubmissions looks for, since it dereferences what filedByName returns for them.
constexpr FiledNames Names[] = {
    {Filed::Accepted, "AC", "accepted"},
    {Filed::WrongAnswer, "WA", "wrong_answer"},
    {Filed::TimeLimit, "TLE", "time_limit_exceeded"},
    {Filed::RunTimeError, "RTE", "run_time_error"},
};

}  // namespace

// The match is exact and case-sensitive: "WA" and "wrong_answer" both give WrongAnswer, while "wa"
// or an empty name gives nullopt.
std::optional<Filed> filedByName(std::string_view name) {
  for (const FiledNames& names : Names)
    if (name == names.shortName || name == names.folder) return names.filed;
  return std::nullopt;
}

std::string filedNames() {
  std::string names;
  for (const FiledNames& filed : Names)
    names += (names.empty() ? "" : ", ") + std::string(filed.shortName) + " or " + filed.folder;
  return names;
}

const char* shortName(Filed filed) {
  for (const FiledNames& names : Names)
    if (names.filed == filed) return names.shortName;
  return "";
}

// Seven verdicts map onto four filings, so MemoryLimit matches a submission filed under
// run_time_error. A JudgeError matches no filing, so a submission that could not be judged does
// not count as filed.
bool isFiledAs(Outcome outcome, Filed filed) {
  switch (outcome) {
    case Outcome::Accepted:
      return filed == Filed::Accepted;
    case Outcome::WrongAnswer:
    case Outcome::PresentationError:
      return filed == Filed::WrongAnswer;
    case Outcome::TimeLimit:
      return filed == Filed::TimeLimit;
    case Outcome::MemoryLimit:
    case Outcome::OutputLimit:
    case Outcome::RunTimeError:
      return filed == Filed::RunTimeError;
    case Outcome::JudgeError:
      break;
  }
  return false;
}
