// The limits and the tests' descriptions in every package: each format states the limits of the
// staged limits file where its judge reads them, and each statement says those its judge
// enforces; a copy of the stage with other limits shows the numbers come from that file. Every
// statement bounds the input as the validators do. Each test's description goes beside it in
// the Kattis format and into tests.txt in the others.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "problem/maker/zip_archive.h"
#include "tests/support/run_process.h"
#include "tests/support/staged_tests.h"
#include "tests/support/temp_dir.h"
#include "tools/strict_input.h"

namespace fs = std::filesystem;

namespace {

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// problem-package with the checkers it packages and the stage beside it, the limits file
// replaced, so that the packages are made from those limits.
std::string copiedMaker(const TempDir& dir, const std::string& limits) {
  fs::create_directories(dir.path("bin"));
  for (const char* program :
       {"problem-package", "validate", "check-kattis", "check-cms", "check-ejudge"})
    fs::copy_file(fs::path(PROGRAMS_DIR) / program, dir.path("bin/") + program);
  fs::create_directories(dir.path("share"));
  fs::copy(PACKAGE_DATA_DIR, dir.path("share/pathcover"), fs::copy_options::recursive);
  dir.write("share/pathcover/limits", limits);
  return dir.path("bin/problem-package");
}

TEST(ProblemPackage, EveryPackageAndBothStatementsStateTheLimits) {
  struct Case {
    const char* label;
    std::string limits;  // empty: the staged file as it is
  };
  const Case cases[] = {{"the staged limits", ""},
                        {"other limits", "# made here\ntime_limit 7\nmemory_limit 512\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    std::string maker = c.limits.empty() ? PACKAGE_PROGRAM : copiedMaker(dir, c.limits);
    std::string stage = c.limits.empty() ? PACKAGE_DATA_DIR : dir.path("share/pathcover");
    std::string seconds = std::to_string(stagedLimit(stage, "time_limit"));
    std::string mebibytes = std::to_string(stagedLimit(stage, "memory_limit"));
    ASSERT_NE(seconds, "-1");
    ASSERT_NE(mebibytes, "-1");
    for (const char* format : {"kattis", "cms", "ejudge", "polygon"}) {
      ProcessRun run =
          runProcess(maker, {"problem-package", format, dir.path(std::string("out-") + format)});
      ASSERT_EQ(run.exitStatus, 0) << format << ": " << run.standardError;
    }
    std::string memoryEnglish = "Memory limit: " + mebibytes + " MiB.";
    std::string memoryRussian = "Ограничение памяти: " + mebibytes + " МиБ.";

    // Kattis: problemtools derives the time from the accepted submissions, twice the slowest,
    // and DOMjudge reads the pinned one from domjudge-problem.ini alone, at the package's root
    // (and so the zip's, which holds the folder's files). So the statements they show give the
    // memory limit alone as a number.
    fs::path kattis = dir.path("out-kattis/pathcover");
    std::string yaml = fileBytes(kattis / "problem.yaml");
    EXPECT_TRUE(contains(yaml, "\nlimits:\n  time_multiplier: 2\n  memory: " + mebibytes + "\n"))
        << yaml;
    EXPECT_FALSE(contains(yaml, "time_limit")) << yaml;
    EXPECT_FALSE(contains(yaml, "{")) << yaml;
    EXPECT_EQ(fileBytes(kattis / "domjudge-problem.ini"), "timelimit = " + seconds + "\n");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kattis))
      EXPECT_NE(entry.path().filename(), ".timelimit") << entry.path();
    std::string kattisEnglish = fileBytes(kattis / "problem_statement/problem.en.tex");
    std::string kattisRussian = fileBytes(kattis / "problem_statement/problem.ru.tex");
    EXPECT_TRUE(contains(kattisEnglish,
                         "\n\nThe time limit is given by the judging system. " + memoryEnglish));
    EXPECT_TRUE(contains(
        kattisRussian, "\n\nОграничение времени указано в тестирующей системе. " + memoryRussian));
    for (const std::string& latex : {kattisEnglish, kattisRussian}) {
      EXPECT_FALSE(contains(latex, "Time limit")) << latex;
      EXPECT_FALSE(contains(latex, "Ограничение времени:")) << latex;
      EXPECT_FALSE(contains(latex, "_limit}")) << latex;
    }

    std::string task = fileBytes(dir.path("out-cms/pathcover/task.yaml"));
    EXPECT_TRUE(contains(task, "\ntime_limit: " + seconds + ".0\n")) << task;
    EXPECT_TRUE(contains(task, "\nmemory_limit: " + mebibytes + "\n")) << task;
    const std::pair<const char*, std::string> cmsStatements[] = {
        {"english.pdf", "Time limit: " + seconds + " s per test. " + memoryEnglish},
        {"russian.pdf", "Ограничение времени: " + seconds + " с на тест. " + memoryRussian}};
    for (const auto& [pdf, limits] : cmsStatements) {
      ProcessRun text = runProcess(
          "/usr/bin/pdftotext",
          {"pdftotext", dir.path(std::string("out-cms/pathcover/statement/") + pdf), "-"});
      EXPECT_TRUE(contains(text.standardOutput, limits)) << pdf << ": " << text.standardOutput;
    }

    std::string config = fileBytes(dir.path("out-ejudge/pathcover/problem.cfg"));
    EXPECT_TRUE(contains(config, "\ntime_limit = " + seconds + "\n")) << config;
    EXPECT_TRUE(contains(config, "\nmax_vm_size = " + mebibytes + "M\n")) << config;
    EXPECT_FALSE(contains(config, "{")) << config;

    // Polygon heads its statement with the limits of its own problem settings.
    fs::path sections = dir.path("out-polygon/pathcover/statement-sections");
    for (const char* language : {"english", "russian"}) {
      std::string legend = fileBytes(sections / language / "legend.tex");
      EXPECT_FALSE(contains(legend, seconds + " ")) << legend;
      EXPECT_FALSE(contains(legend, mebibytes)) << legend;
    }
  }
}

// The bound on the edge lines that validate, and so the Kattis input validator and Polygon's
// validator.cpp, enforce (tests/tools_test.cpp, tests/package_test.cpp) is the one in every
// statement's input section.
TEST(ProblemPackage, EveryStatementBoundsTheInputAsTheValidatorsDo) {
  TempDir dir;
  for (const char* format : {"kattis", "polygon"}) {
    ProcessRun run = runProcess(PACKAGE_PROGRAM, {"problem-package", format, dir.path(format)});
    ASSERT_EQ(run.exitStatus, 0) << format << ": " << run.standardError;
  }
  // The statements write it as TeX sets a number, with a thin space.
  ASSERT_EQ(MaxEdgeLines, 200000);
  const std::string bound = "$200\\,000$";
  const std::pair<const char*, const char*> sections[] = {
      {"kattis/pathcover/problem_statement/problem.en.tex", "There are at most "},
      {"kattis/pathcover/problem_statement/problem.ru.tex", "Таких строк не больше "},
      {"polygon/pathcover/statement-sections/english/input.tex", "There are at most "},
      {"polygon/pathcover/statement-sections/russian/input.tex", "Таких строк не больше "}};
  for (const auto& [file, words] : sections)
    EXPECT_TRUE(contains(fileBytes(dir.path(file)), words + bound)) << file;
}

TEST(ProblemPackage, ALimitsFileOutOfItsFormIsAFault) {
  struct Case {
    const char* limits;
    const char* fault;  // after the file's name
  };
  const Case cases[] = {
      {"time_limit 2\n", ": needs both time_limit and memory_limit"},
      {"time_limit 2\nmemory_limit 256\ntime_limit 3\n", ":3: time_limit a second time"},
      {"time_limit 0\nmemory_limit 256\n", ":1: 0 is not a whole number in range"},
      {"time_limit 2s\nmemory_limit 256\n", ":1: 2s is not a whole number in range"},
      {"time_limit 2\nmemory_limit 256\nstack 64\n", ":3: no limit is named stack"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.limits);
    TempDir dir;
    ProcessRun run =
        runProcess(copiedMaker(dir, test.limits), {"problem-package", "ejudge", dir.path()});
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError,
              "problem-package: " + dir.path("share/pathcover/limits") + test.fault + "\n");
    EXPECT_FALSE(dir.exists("pathcover"));
  }
}

TEST(ProblemPackage, EveryTestCarriesItsDescription) {
  std::vector<StagedTest> tests = stagedTests(PACKAGE_DATA_DIR + std::string("/data"));
  TempDir dir;
  for (const char* format : {"kattis", "cms", "ejudge", "polygon"}) {
    ProcessRun run = runProcess(PACKAGE_PROGRAM, {"problem-package", format, dir.path(format)});
    ASSERT_EQ(run.exitStatus, 0) << format << ": " << run.standardError;
  }
  struct Listed {
    const char* format;
    std::string (*name)(std::size_t index);  // the test's name in that format, from 0
  };
  const Listed formats[] = {
      {"cms", [](std::size_t i) { return "input" + std::to_string(i) + ".txt"; }},
      {"ejudge",
       [](std::size_t i) {
         return std::string(i < 9 ? "00" : i < 99 ? "0" : "") + std::to_string(i + 1) + ".dat";
       }},
      {"polygon",
       [](std::size_t i) { return std::string(i < 9 ? "0" : "") + std::to_string(i + 1); }},
  };
  std::string list[std::size(formats)];
  for (std::size_t i = 0; i < tests.size(); ++i) {
    const StagedTest& test = tests[i];
    SCOPED_TRACE(test.name);
    // One line, said in full.
    ASSERT_GE(test.description.size(), 20u);
    EXPECT_EQ(test.description.find('\n'), test.description.size() - 1);
    EXPECT_EQ(fileBytes(dir.path("kattis/pathcover/data/") + test.name + ".desc"),
              test.description);
    for (std::size_t f = 0; f < std::size(formats); ++f)
      list[f] += formats[f].name(i) + " (" + test.name + "): " + test.description;
  }
  for (std::size_t f = 0; f < std::size(formats); ++f)
    EXPECT_EQ(fileBytes(dir.path(formats[f].format) + "/pathcover/tests.txt"), list[f])
        << formats[f].format;
}

}  // namespace
