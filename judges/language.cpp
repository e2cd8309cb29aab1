#include "judges/language.h"

#include <cstddef>
#include <cstring>

#include "platform/platform.h"

// problem-package writes "en" or "ru" over the last two bytes of this in the check-cms it
// packages; Polygon's check.cpp, which Polygon builds as it is, is made with PACKAGE_LANGUAGE
// defined so. "--" fixes nothing. Read through volatile, so that the bytes the package wrote
// are the ones read.
extern const volatile char PackageLanguage[] = "pathcover-package-language:" PACKAGE_LANGUAGE;

namespace {

constexpr std::size_t LanguageAt = sizeof PackageLanguage - 3;

Language named(const char* language) {
  return std::strcmp(language, "ru") == 0 ? Language::Russian : Language::English;
}

}  // namespace

Language chooseLanguage(int flagsFrom) {
  const char fixed[3] = {PackageLanguage[LanguageAt], PackageLanguage[LanguageAt + 1], '\0'};
  if (std::strcmp(fixed, "ru") == 0 || std::strcmp(fixed, "en") == 0) return named(fixed);
  // The last of them counts, as for any repeated option.
  const char* flag = nullptr;
  for (int i = flagsFrom; flagsFrom > 0 && i <= platform::argumentCount(); ++i) {
    const char* argument = platform::argument(i);
    if (std::strncmp(argument, "--language=", 11) == 0)
      flag = argument + 11;
    else if (std::strcmp(argument, "--language") == 0 && i < platform::argumentCount())
      flag = platform::argument(++i);
  }
  if (flag != nullptr) return named(flag);
  const char* environment = platform::environmentVariable("PATHCOVER_LANGUAGE");
  return environment != nullptr ? named(environment) : Language::English;
}
