// What every package is made from: the staged tests, each with its picture, the limits, the
// statement's sources, the submissions and the checkers beside this program, and the language of
// the checker's messages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/limits.h"
#include "problem/maker/pictures_of_tests.h"
#include "problem/maker/statement.h"

// The name of the problem in every package, and of the package's folder.
inline constexpr char ShortName[] = "pathcover";

struct PackagedTest {
  std::string staged;  // as the stage names it: sample/ or secret/, then the name
  std::string name;    // the file name without .in
  std::string input;
  std::string answer;
  std::string description;  // one line, with its line end
  TestPicture picture;
};

struct Sources {
  std::filesystem::path data;      // the staged folder
  std::filesystem::path programs;  // the folder of this program and the checkers
  Limits limits;
  std::vector<PackagedTest> samples;
  std::vector<PackagedTest> secret;
  // The language of the checker's messages: "en" or "ru".
  std::string language = "en";
  bool installed = false;  // this program runs by its installed name

  std::vector<PackagedTest> allTests() const;
  // A checker or tool beside this program: by its name in the build, or once installed by its
  // installed name alone, so that a foreign program named like a build's is never packaged.
  std::filesystem::path program(const char* buildName, const char* installedName) const;
  // The first sample's picture, for the statements, and its name beside them.
  std::string figureName() const;
  std::string figurePdf() const;
  // A staged file with the limits filled in.
  std::string limited(const std::filesystem::path& path) const;
  Statement statement(const char* language) const;
};

// The sources staged in `data` for this program at `self`. Throws HostFault for a stage without
// samples or secret tests, or with a limits file out of its form.
Sources readSources(const std::filesystem::path& self, const std::filesystem::path& data,
                    const std::string& language);
