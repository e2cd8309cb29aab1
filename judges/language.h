// The language a front end speaks in: English unless it is told Russian, by the package the
// checker came in (for CMS and Polygon, which pass a checker no setting), by --language=ru among
// the problem's own arguments (the Kattis format's validator flags), or by PATHCOVER_LANGUAGE=ru
// in the environment (ejudge's checker_env, or any judge's), in that order. A package's
// language is fixed: neither an argument nor the environment changes it.
#pragma once

#include <cstdint>

enum class Language : std::uint8_t { English, Russian };

// `flagsFrom`: the first argument that may hold the problem's own flags; 0 where a judge passes
// none.
Language chooseLanguage(int flagsFrom);
