// --help and --version on the real programs: answered only when alone, under whatever name the
// program was started by, and never by the checker, whose judges count on its usage failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/run_process.h"

namespace {

// check is left out because it treats these options as a usage failure; the next test covers it.
const char* const Programs[] = {"check-kattis", "check-cms", "check-ejudge", "check-polygon",
                                "solve",        "validate",  "draw"};

// PROGRAMS_DIR has to come from the build as a macro holding the folder of the built programs.
std::string programPath(const std::string& name) {
  return std::string(PROGRAMS_DIR) + "/" + name;
}

// check-kattis is installed as pathcover-kattis, solve as pathcover-solve.
std::string installedPath(const std::string& name) {
  // Only a leading "check-" is cut, so check-cms becomes pathcover-cms while draw becomes
  // pathcover-draw. The path is passed as the started name and is not executed.
  std::string tail = name.rfind("check-", 0) == 0 ? name.substr(6) : name;
  return "/usr/bin/pathcover-" + tail;
}

TEST(HelpAndVersion, AnsweredAloneUnderTheStartedName) {
  for (const char* program : Programs) {
    for (std::string started : {std::string(program), installedPath(program)}) {
      SCOPED_TRACE(started);
      // A bare name has no slash: rfind gives npos, npos + 1 wraps to 0, and the whole name is
      // kept.
      std::string shown = started.substr(started.rfind('/') + 1);
      // The file executed is the built program in both rounds; only its argv[0] changes, and that
      // is the name the answer must show.
      ProcessRun help = runProcess(programPath(program), {started, "--help"});
      EXPECT_EQ(help.exitStatus, 0);
      // The space after the name makes the match cover the whole name, not just the start of a
      // longer one.
      EXPECT_EQ(help.standardOutput.rfind("usage: " + shown + " ", 0), 0u) << help.standardOutput;
      EXPECT_EQ(help.standardOutput.back(), '\n');
      EXPECT_EQ(help.standardError, "");
      ProcessRun shortHelp = runProcess(programPath(program), {started, "-h"});
      EXPECT_EQ(shortHelp.exitStatus, 0);
      EXPECT_EQ(shortHelp.standardOutput, help.standardOutput);
      EXPECT_EQ(shortHelp.standardError, "");
      ProcessRun version = runProcess(programPath(program), {started, "--version"});
      EXPECT_EQ(version.exitStatus, 0);
      // The version is pasted between string literals, so CHECKER_VERSION must be a string literal
      // itself.
      EXPECT_EQ(version.standardOutput, shown + " (pathcover) " CHECKER_VERSION "\n");
      EXPECT_EQ(version.standardError, "");
    }
  }
}

TEST(HelpAndVersion, NotAnsweredBesideOtherArgumentsNorByTheChecker) {
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    // The usage failure has a different status per program: 5 for check, 1 for check-cms and
    // check-kattis, 3 for check-polygon.
    int status;
    bool onStandardOutput;  // where the usage failure goes; standard error otherwise
    std::string usageTail;  // the usage failure's last line
  };
  // check fails even with the option alone, and its usage line ends with CR LF. The others get a
  // second argument, since alone they would answer.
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
      {"check",
       {"-h"},
       5,
       false,
       "check <input file> <output file> <answer file> [<result file>] \r\n"},
      {"check-cms",
       {"-h", "extra"},
       1,
       false,
       "check-cms <input file> <answer file> <output file> [batch|outputonly]\n"},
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
    // Without this guard a shorter output would make the subtraction below wrap around, and substr
    // would throw.
    ASSERT_GE(channel.size(), c.usageTail.size()) << channel;
    EXPECT_EQ(channel.substr(channel.size() - c.usageTail.size()), c.usageTail);
  }
}

// The tools read --help, -h and --version as options, anywhere among the others and before a
// fault of the command line; "--" makes them names.
TEST(HelpAndVersion, TheToolsAnswerThemAmongOtherArguments) {
  struct Case {
    const char* program;
    std::vector<std::string> arguments;
    int status;
    std::string standardOutputStart;  // empty: nothing on standard output
  };
  // An unknown option ahead of --help still gives status 2. After "--", --help is taken as a file
  // name, and the failure is then status 1, not the usage status 2.
  const Case cases[] = {
      {"solve", {"input", "--help"}, 0, "usage: solve INPUT [--count]\n"},
      {"solve", {"--count", "-h", "input"}, 0, "usage: solve INPUT [--count]\n"},
      {"validate", {"-h", "input", "answer"}, 0, "usage: validate INPUT [ANSWER]\n"},
      {"validate", {"input", "--version"}, 0, "validate (pathcover) " CHECKER_VERSION "\n"},
      {"solve", {"--all", "--help"}, 2, ""},
      {"validate", {"--", "--help"}, 1, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv = {c.program};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    std::string label;
    for (const std::string& argument : argv) label += argument + " ";
    SCOPED_TRACE(label);
    ProcessRun run = runProcess(programPath(c.program), argv);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.standardOutput.substr(0, c.standardOutputStart.size()), c.standardOutputStart);
    // With an empty expected start the comparison above holds for any output, so this line is what
    // demands that nothing was printed.
    EXPECT_EQ(run.standardOutput.empty(), c.standardOutputStart.empty()) << run.standardOutput;
  }
}

TEST(HelpAndVersion, AnAnswerThatCannotBeWrittenIsNoSuccess) {
  // A full device fails when the data is written, a closed descriptor because there is nowhere to
  // write. Either way the help is lost, so status 0 would be wrong.
  for (OutputChannel channel : {OutputChannel::FullDevice, OutputChannel::Closed}) {
    RunOptions options;
    options.standardOutput = channel;
    ProcessRun run = runProcess(programPath("check-ejudge"), {"check-ejudge", "--help"}, options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, "<standard output>: cannot write\n");
  }
}

}  // namespace
