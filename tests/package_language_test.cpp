// problem-package --language: each package's checker speaks the language it was made with in its
// judge, called as that judge calls it, with nothing set by hand; where the judge passes no
// setting (CMS, Polygon) the package fixes it, whatever the environment says.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The value of the line "KEY..." of a settings file, after the key.
std::string settingAfter(const std::string& settings, const std::string& key) {
  std::size_t at = settings.find("\n" + key);
  if (at == std::string::npos) return "";
  at += 1 + key.size();
  return settings.substr(at, settings.find('\n', at) - at);
}

struct Language {
  const char* name;   // as problem-package takes it
  const char* other;  // the other one, which an environment may ask for in vain
  std::string missingEdge;
};

const Language Languages[] = {
    {"en", "ru", "wrong answer: line 3: there is no edge 3 -> 4"},
    {"ru", "en", "WA Неверный ответ: ребра (3,4) не существует"},
};
const std::string EnglishMissingEdge = "wrong answer: line 3: there is no edge 3 -> 4";

// The missing-edge example's files in the folder.
void writeExample(const TempDir& dir) {
  const fs::path example = fs::path(EXAMPLES_DIR) / "missing-edge";
  for (const char* file : {"input", "output", "answer"}) dir.write(file, readFile(example / file));
}

ProcessRun package(const TempDir& dir, const std::string& format, const Language& language) {
  return runProcess(PACKAGE_PROGRAM,
                    {"problem-package", format, dir.path("out"), "--language", language.name});
}

TEST(PackageLanguage, KattisByTheValidatorFlags) {
  for (const Language& language : Languages) {
    SCOPED_TRACE(language.name);
    TempDir dir;
    writeExample(dir);
    ASSERT_EQ(package(dir, "kattis", language).exitStatus, 0);
    fs::path root = dir.path("out/pathcover");
    std::string flags = settingAfter(readFile(root / "problem.yaml"), "validator_flags: ");
    EXPECT_EQ(flags, std::string("--language=") + language.name);
    // As problemtools and DOMjudge call it: the flags after the feedback folder.
    fs::path validator = root / "output_validators/pathcover";
    fs::create_directories(dir.path("feedback"));
    RunOptions options;
    options.workingDirectory = dir.path();
    options.standardInput = dir.path("output");
    options.environment.push_back(std::string("PATHCOVER_LANGUAGE=") + language.other);
    std::vector<std::string> argv = {"run", "input", "answer", "feedback/"};
    std::istringstream words(flags);
    for (std::string word; words >> word;) argv.push_back(word);
    ProcessRun run = runProcess((validator / "run").string(), argv, options);
    EXPECT_EQ(run.exitStatus, 43);
    EXPECT_EQ(dir.read("feedback/judgemessage.txt"), language.missingEdge + "\n");
  }
}

TEST(PackageLanguage, CmsFixedInTheChecker) {
  for (const Language& language : Languages) {
    SCOPED_TRACE(language.name);
    TempDir dir;
    writeExample(dir);
    ASSERT_EQ(package(dir, "cms", language).exitStatus, 0);
    fs::path checker = dir.path("out/pathcover/check/checker");
    for (const char* environment : {"", "PATHCOVER_LANGUAGE=en", "PATHCOVER_LANGUAGE=ru"}) {
      SCOPED_TRACE(environment);
      RunOptions options;
      options.workingDirectory = dir.path();
      if (*environment != '\0') options.environment.push_back(environment);
      ProcessRun run =
          runProcess(checker.string(), {"checker", "input", "answer", "output"}, options);
      EXPECT_EQ(run.exitStatus, 0);
      EXPECT_EQ(run.standardOutput, "0.0\n");
      EXPECT_EQ(run.standardError,
                language.missingEdge + "\nADMIN_MESSAGE: " + EnglishMissingEdge + "\n");
    }
  }
}

TEST(PackageLanguage, EjudgeByTheCheckersEnvironment) {
  for (const Language& language : Languages) {
    SCOPED_TRACE(language.name);
    TempDir dir;
    writeExample(dir);
    ASSERT_EQ(package(dir, "ejudge", language).exitStatus, 0);
    fs::path root = dir.path("out/pathcover");
    std::string variable = settingAfter(readFile(root / "problem.cfg"), "checker_env = ");
    EXPECT_EQ(variable, std::string("\"PATHCOVER_LANGUAGE=") + language.name + "\"");
    // As ejudge runs it: the variable, without its quotes, in the checker's environment.
    RunOptions options;
    options.workingDirectory = dir.path();
    options.environment.push_back(variable.substr(1, variable.size() - 2));
    ProcessRun run = runProcess((root / "check-ejudge").string(),
                                {"check-ejudge", "input", "output", "answer"}, options);
    EXPECT_EQ(run.exitStatus, 5);
    EXPECT_EQ(run.standardError, language.missingEdge + "\n");
  }
}

// Built and run through the front ends' table in each language by problem.polygon_source.*.
TEST(PackageLanguage, PolygonFixedByADefinition) {
  for (const Language& language : Languages) {
    SCOPED_TRACE(language.name);
    TempDir dir;
    ASSERT_EQ(package(dir, "polygon", language).exitStatus, 0);
    std::string source = readFile(dir.path("out/pathcover/check.cpp"));
    EXPECT_NE(source.find(std::string("\n#define PACKAGE_LANGUAGE \"") + language.name + "\"\n"),
              std::string::npos);
    EXPECT_EQ(source.find("#define PACKAGE_LANGUAGE \"--\""), std::string::npos);
  }
}

// English unless told otherwise.
TEST(PackageLanguage, EnglishByDefault) {
  TempDir dir;
  ASSERT_EQ(runProcess(PACKAGE_PROGRAM, {"problem-package", "polygon", dir.path("out")}).exitStatus,
            0);
  EXPECT_NE(
      readFile(dir.path("out/pathcover/check.cpp")).find("\n#define PACKAGE_LANGUAGE \"en\"\n"),
      std::string::npos);
}

}  // namespace
