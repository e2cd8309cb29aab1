// Every wrong submission as staged, replayed on the made tests in their judging order with the
// checker: each must be rejected, its first rejection a verdict on its output (never a crash),
// and each test must reject every wrong kind its description names, the solver's fast cover
// (path_joining) included; and the tests that are truly one piece of 25 vertices alone must
// reject each too.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "solver/cover_bound.h"
#include "solver/digraph.h"
#include "solver/graph_figures.h"
#include "solver/min_path_cover.h"
#include "solver/path_joining.h"
#include "tests/support/run_process.h"
#include "tests/support/staged_tests.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The kinds named after "; rejects " at the end of a description.
std::set<std::string> namedKinds(const std::string& description) {
  std::set<std::string> kinds;
  std::size_t at = description.rfind("; rejects ");
  if (at == std::string::npos) return kinds;
  std::istringstream names(description.substr(at + 10));
  for (std::string name; std::getline(names, name, ',');) {
    while (!name.empty() && (name.front() == ' ')) name.erase(0, 1);
    while (!name.empty() && (name.back() == '\n' || name.back() == ' ')) name.pop_back();
    kinds.insert(name);
  }
  return kinds;
}

Digraph digraphOfInput(const std::string& input) {
  std::istringstream numbers(input);
  Digraph graph;
  numbers >> graph.size;
  for (int from, to; numbers >> from >> to;) addEdge(graph, from - 1, to - 1);
  return graph;
}

// The checker's verdict on the submission's output: 0 accepted, 1 wrong, 2 malformed; -1 when
// the submission itself failed.
int verdict(const std::string& program, const StagedTest& test, const TempDir& dir) {
  RunOptions options;
  options.standardInput = dir.write("input", test.input);
  ProcessRun run = runProcess(program, {fs::path(program).filename().string()}, options);
  if (run.exitStatus != 0) return -1;
  return runChecker({dir.path("input"), dir.write("output", run.standardOutput),
                     dir.write("answer", test.answer)})
      .exitStatus;
}

// The staged wrong submissions, built in `dir`, by kind.
std::map<std::string, std::string> builtWrongSubmissions(const TempDir& dir) {
  std::map<std::string, std::string> programs;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(fs::path(PACKAGE_DATA_DIR) / "submissions/wrong_answer")) {
    std::string kind = entry.path().stem().string();
    std::string program = dir.path(kind);
    ProcessRun compiled =
        runProcess(GXX, {"g++", "-std=c++20", "-O2", "-o", program, entry.path().string()});
    EXPECT_EQ(compiled.exitStatus, 0) << compiled.standardError;
    programs[kind] = program;
  }
  return programs;
}

TEST(ProblemData, EveryWrongSubmissionIsRejectedWithAVerdict) {
  std::vector<StagedTest> tests = stagedTests(PACKAGE_DATA_DIR + std::string("/data"));
  TempDir dir;
  std::map<std::string, std::string> programs = builtWrongSubmissions(dir);
  ASSERT_FALSE(HasFailure());
  ASSERT_GE(programs.size(), 3u);
  for (const auto& [kind, program] : programs) {
    SCOPED_TRACE(kind);
    std::size_t first = 0;
    int status = 0;
    while (first < tests.size() && (status = verdict(program, tests[first], dir)) == 0) ++first;
    ASSERT_LT(first, tests.size()) << "accepted on every test";
    EXPECT_TRUE(status == 1 || status == 2) << tests[first].name << ": status " << status;
  }
  for (const StagedTest& test : tests)
    for (const std::string& kind : namedKinds(test.description)) {
      SCOPED_TRACE(test.name + ", " + kind);
      if (kind == "path_joining") {
        Digraph graph = digraphOfInput(test.input);
        EXPECT_GT(joinedCover(graph, coverLowerBound(graph)).size(),
                  minimumPathCover(graph).size());
      } else {
        ASSERT_TRUE(programs.count(kind)) << "no such wrong submission";
        EXPECT_EQ(verdict(programs[kind], test, dir), kind == "malformed" ? 2 : 1);
      }
    }
}

// Whether the graph has 25 vertices and is one piece that no cut or universal vertex splits.
bool onePieceOf25(const Digraph& graph) {
  return graph.size == MaxDigraphSize && trulyOnePiece(graph);
}

// Up to 24 vertices, or piece by piece after taking out a vertex that leads to or from all
// others or one whose removal splits the graph, a contestant can afford the exact program and keep
// a heuristic for the rest; such a submission meets its heuristic only on the tests that are truly
// one piece of 25 vertices, so those alone must reject every wrong submission, and the solver's
// fast cover.
TEST(ProblemData, TheTestsOfOnePieceOf25VerticesAloneRejectEveryWrongSubmission) {
  std::vector<StagedTest> tests;
  for (StagedTest& test : stagedTests(PACKAGE_DATA_DIR + std::string("/data")))
    if (onePieceOf25(digraphOfInput(test.input))) tests.push_back(std::move(test));
  ASSERT_FALSE(tests.empty());
  TempDir dir;
  std::map<std::string, std::string> programs = builtWrongSubmissions(dir);
  ASSERT_FALSE(HasFailure());
  for (const auto& [kind, program] : programs) {
    bool rejected = false;
    for (std::size_t i = 0; i < tests.size() && !rejected; ++i)
      rejected = verdict(program, tests[i], dir) != 0;
    EXPECT_TRUE(rejected) << kind << " is accepted on every test of one piece of 25 vertices";
  }
  bool joiningShort = false;
  for (const StagedTest& test : tests) {
    Digraph graph = digraphOfInput(test.input);
    joiningShort = joiningShort || joinedCover(graph, coverLowerBound(graph)).size() >
                                       minimumPathCover(graph).size();
  }
  EXPECT_TRUE(joiningShort) << "path_joining is right on every test of one piece of 25 vertices";
}

}  // namespace
