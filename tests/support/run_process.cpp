#include "tests/support/run_process.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace {

std::string readAll(int fd) {
  std::string bytes;
  lseek(fd, 0, SEEK_SET);
  char block[65536];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) bytes.append(block, n);
  close(fd);
  return bytes;
}

int anonymousFile() {
  FILE* file = tmpfile();
  if (file == nullptr) throw std::runtime_error("tmpfile failed");
  int fd = dup(fileno(file));
  fclose(file);
  return fd;
}

}  // namespace

ProcessRun runProcess(const std::string& program, const std::vector<std::string>& argv,
                      const RunOptions& options) {
  int out = anonymousFile();
  int err = anonymousFile();
  int brokenPipe[2] = {-1, -1};
  if (options.standardError == ErrorChannel::BrokenPipe) {
    if (pipe(brokenPipe) != 0) throw std::runtime_error("pipe failed");
    close(brokenPipe[0]);  // nobody will ever read it
  }
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  for (const std::string& e : options.environment) env.push_back(const_cast<char*>(e.c_str()));
  env.push_back(nullptr);

  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(121);
    if (options.standardInput.empty()) {
      close(0);
    } else {
      int in = open(options.standardInput.c_str(), O_RDONLY);
      if (in < 0) _exit(122);
      dup2(in, 0);
    }
    dup2(out, 1);
    switch (options.standardError) {
      case ErrorChannel::Captured:
        dup2(err, 2);
        break;
      case ErrorChannel::Closed:
        close(2);
        break;
      case ErrorChannel::BrokenPipe:
        dup2(brokenPipe[1], 2);
        break;
    }
    if (options.unprivileged && geteuid() == 0) {
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(120);
    }
    signal(SIGPIPE, SIG_DFL);
    execve(program.c_str(), args.data(), env.data());
    _exit(127);
  }
  if (brokenPipe[1] >= 0) close(brokenPipe[1]);
  if (options.whileRunning) options.whileRunning(child);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  ProcessRun run;
  run.peakMemoryKiB = usage.ru_maxrss;
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.standardOutput = readAll(out);
  run.standardError = readAll(err);
  return run;
}

ProcessRun runChecker(const std::vector<std::string>& arguments, const RunOptions& options) {
  std::vector<std::string> argv = {"check"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runProcess(CHECK_EXECUTABLE, argv, options);
}
