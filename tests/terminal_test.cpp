// The checker on a terminal: colours as escape sequences, the tone as a BEL, and the user's
// default colour given back at the end. The pseudo-terminal is raw, so its bytes are exactly
// the program's.
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// The status stays -1 when a signal ended the program.
struct TerminalRun {
  int exitStatus = -1;
  std::string screen;
};

// Starts the checker as a child on a new pseudo-terminal, gathers what it writes until the
// terminal closes, then collects its exit status. Both lists are taken by value because execve
// wants pointers to writable characters, and these copies live until the call is made.
TerminalRun runOnTerminal(const TempDir& dir, std::vector<std::string> arguments,
                          std::vector<std::string> environment) {
  std::vector<std::string> argv = {"check"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> args;
  for (std::string& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  environment.push_back("PATH=/usr/bin:/bin");
  std::vector<char*> env;
  for (std::string& e : environment) env.push_back(e.data());
  env.push_back(nullptr);

  termios raw{};
  // Raw mode turns off output processing, which could otherwise turn a newline into CR LF; the
  // "\r\n" in the expected screens is thus the program's own.
  cfmakeraw(&raw);
  int terminal = -1;
  // The child gets the terminal as its standard input, output and error, while the parent keeps
  // the other side in `terminal`.
  pid_t child = forkpty(&terminal, nullptr, &raw, nullptr);
  if (child == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(121);
    execve(CHECK_EXECUTABLE, args.data(), env.data());
    _exit(127);
  }
  TerminalRun run;
  char block[4096];
  // Reading comes before waitpid, as a program facing a full terminal buffer would block and never
  // exit. An interrupted read is simply tried again.
  for (;;) {
    ssize_t n = read(terminal, block, sizeof block);
    if (n > 0) {
      run.screen.append(block, n);
    } else if (!(n < 0 && errno == EINTR)) {
      break;  // EIO once the program has closed its side
    }
  }
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  return run;
}

struct TerminalCase {
  const char* label;
  std::string output;
  std::string answer;
  std::vector<std::string> environment;
  bool withResultFile;
  int status;
  std::string screen;
};

const std::vector<std::string> Xterm = {"TERM=xterm"};

// In the escape sequences 25 turns blinking off, 91, 92 and 96 are light red, green and cyan, 37
// is white and 39 restores the default colour. The tone, "\a", is expected only in the coloured
// failure cases. Those arise from an output of 1 against an answer of 2, and end with status 5.
const TerminalCase TerminalCases[] = {
    {"accepted in light green", "1\n1 2 3\n", "1", Xterm, false, 0,
     "\x1b[25;92mok\x1b[25;37m  \r\n\x1b[39m"},
    {"wrong answer in light red", "1\n2 1\n", "1", Xterm, false, 1,
     "\x1b[25;91mWA Неверный ответ\x1b[25;37m ребра (2,1) не существует \r\n\x1b[39m"},
    {"extra output in light cyan", "1\n1 2 3\n4\n", "1", Xterm, false, 2,
     "\x1b[25;96mPE Неверный формат вывода\x1b[25;37m Лишняя информация в выходном файле "
     "\r\n\x1b[39m"},
    {"a failure sounds the tone", "1\n1 2 3\n", "2", Xterm, false, 5,
     "\x1b[25;91mОШИБКА\a\x1b[25;37m решение больше ответа  1<2 \r\n\x1b[39m"},
    {"a result file keeps the terminal silent", "1\n1 2 3\n", "1", Xterm, true, 0, ""},
    {"NO_COLOR turns colour and tone off",
     "1\n1 2 3\n",
     "2",
     {"TERM=xterm", "NO_COLOR=1"},
     false,
     5,
     "ОШИБКА решение больше ответа  1<2 \r\n"},
    {"an empty NO_COLOR counts as unset",
     "1\n1 2 3\n",
     "2",
     {"TERM=xterm", "NO_COLOR="},
     false,
     5,
     "\x1b[25;91mОШИБКА\a\x1b[25;37m решение больше ответа  1<2 \r\n\x1b[39m"},
    {"a dumb terminal gets plain text",
     "1\n1 2 3\n",
     "2",
     {"TERM=dumb"},
     false,
     5,
     "ОШИБКА решение больше ответа  1<2 \r\n"},
};

TEST(Terminal, ColoursToneAndRestore) {
  for (const TerminalCase& c : TerminalCases) {
    SCOPED_TRACE(c.label);
    // A new folder for each case keeps a result file from being left over for the next one.
    TempDir dir;
    dir.write("input", "3\n1 2\n2 3\n");
    dir.write("output", c.output);
    dir.write("answer", c.answer);
    // Relative names work because the child changes into the folder before it starts the checker.
    std::vector<std::string> arguments = {"input", "output", "answer"};
    if (c.withResultFile) arguments.push_back("result");
    TerminalRun run = runOnTerminal(dir, arguments, c.environment);
    EXPECT_EQ(run.exitStatus, c.status);
    EXPECT_EQ(run.screen, c.screen);
  }
}

}  // namespace
