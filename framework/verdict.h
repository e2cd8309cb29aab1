// Verdict codes: what a run of the checker decided, and the exit status it ends with when the
// verdict goes to the console.
#pragma once

#include <cstdint>

// Any code not named here but 3 and 4 means partially correct, with the score code - 6.
using Verdict = std::int8_t;

inline constexpr Verdict VerdictOk = 0;
inline constexpr Verdict VerdictWrongAnswer = 1;
inline constexpr Verdict VerdictPresentationError = 2;
// 3 and 4 are not verdicts; reporting one is itself a failure of the check.
inline constexpr Verdict VerdictFail = 5;
inline constexpr Verdict VerdictPartialBase = 6;
