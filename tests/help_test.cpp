// --help and --version on the real programs: answered only when alone, under whatever name the
// program was started by, and never by the checker, whose judges count on its usage failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace {

const char* const Programs[] = {"check-kattis",  "check-cms", "check-ejudge",
                                "check-polygon", "solve",     "validate"};

std::string programPath(const std::string& name) {
  return std::string(PROGRAMS_DIR) + "/" + name;
}

// check-kattis is installed as pathcover-kattis, solve as pathcover-solve.
std::string installedPath(const std::string& name) {
  std::string tail = name.rfind("check-", 0) == 0 ? name.substr(6) : name;
  return "/usr/bin/pathcover-" + tail;
}

TEST(HelpAndVersion, AnsweredAloneUnderTheStartedName) {
  for (const char* program : Programs) {
    for (std::string started : {std::string(program), installedPath(program)}) {
      SCOPED_TRACE(started);
      std::string shown = started.substr(started.rfind('/') + 1);
      ProcessRun help = runProcess(programPath(program), {started, "--help"});
      EXPECT_EQ(help.exitStatus, 0);
      EXPECT_EQ(help.standardOutput.rfind("usage: " + shown + " ", 0), 0u) << help.standardOutput;
      EXPECT_EQ(help.standardOutput.back(), '\n');
      EXPECT_EQ(help.standardError, "");
      ProcessRun version = runProcess(programPath(program), {started, "--version"});
      EXPECT_EQ(version.exitStatus, 0);
      EXPECT_EQ(version.standardOutput, shown + " (pathcover) " CHECKER_VERSION "\n");
      EXPECT_EQ(version.standardError, "");
    }
  }
}

TEST(HelpAndVersion, NotAnsweredBesideOtherArgumentsNorByTheChecker) {
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    int status;
    bool onStandardOutput;  // where the usage failure goes; standard error otherwise
    std::string usageTail;  // the usage failure's last line
  };
  const Case cases[] = {
      {"check",
       {"--help"},
       5,
       false,
       "check <input file> <output file> <answer file> [<result file>] \r\n"},
      {"check",
       {"--version"},
       5,
       false,
       "check <input file> <output file> <answer file> [<result file>] \r\n"},
      {"check-kattis",
       {"--help", "extra"},
       1,
       false,
       "check-kattis <input file> <answer file> <feedback folder> < <output file>\n"},
      {"check-polygon",
       {"--version", "x"},
       3,
       true,
       "check-polygon <input file> <output file> <answer file>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + c.arguments[0]);
    std::vector<std::string> argv = {c.program};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    ProcessRun run = runProcess(programPath(c.program), argv);
    EXPECT_EQ(run.exitStatus, c.status);
    const std::string& channel = c.onStandardOutput ? run.standardOutput : run.standardError;
    ASSERT_GE(channel.size(), c.usageTail.size()) << channel;
    EXPECT_EQ(channel.substr(channel.size() - c.usageTail.size()), c.usageTail);
  }
}

TEST(HelpAndVersion, AnAnswerThatCannotBeWrittenIsNoSuccess) {
  for (OutputChannel channel : {OutputChannel::FullDevice, OutputChannel::Closed}) {
    RunOptions options;
    options.standardOutput = channel;
    ProcessRun run = runProcess(programPath("check-ejudge"), {"check-ejudge", "--help"}, options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, "<standard output>: cannot write\n");
  }
}

}  // namespace
