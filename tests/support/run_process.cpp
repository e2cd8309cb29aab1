/*
 * Forks a child, rewires its standard streams, applies the limits and privileges asked for, and
 * replaces it with the program. Output goes to temporary files that parent and child share, so the
 * parent can read them after the child has ended; a piped standard error is drained before the
 * wait instead. A setup step that fails in the child shows up as an exit status from 118 to 122,
 * and a failed execve as 127.
 */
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
  // The child wrote through the same open file, so the shared offset stands after its last byte.
  // On a pipe the seek fails without effect and reading starts at once.
  lseek(fd, 0, SEEK_SET);
  char block[65536];
  for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) bytes.append(block, n);
  close(fd);
  return bytes;
}

int anonymousFile() {
  FILE* file = tmpfile();
  if (file == nullptr) throw std::runtime_error("tmpfile failed");
  // The duplicate keeps the file open after fclose; the caller then owns a bare descriptor, which
  // readAll closes.
  int fd = dup(fileno(file));
  fclose(file);
  return fd;
}

}  // namespace

ProcessRun runProcess(const std::string& program, const std::vector<std::string>& argv,
                      const RunOptions& options) {
  int out = anonymousFile();
  int err = anonymousFile();
  int errorPipe[2] = {-1, -1};
  if (options.standardError == ErrorChannel::BrokenPipe ||
      options.standardError == ErrorChannel::Pipe) {
    if (pipe(errorPipe) != 0) throw std::runtime_error("pipe failed");
  }
  if (options.standardError == ErrorChannel::BrokenPipe) {
    close(errorPipe[0]);  // nobody will ever read it
    errorPipe[0] = -1;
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
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
      _exit(121);
    if (options.standardInput.empty()) {
      close(0);
    } else {
      int in = open(options.standardInput.c_str(), O_RDONLY);
      if (in < 0) _exit(122);
      dup2(in, 0);
    }
    switch (options.standardOutput) {
      case OutputChannel::Captured:
        dup2(out, 1);
        break;
      case OutputChannel::Closed:
        close(1);
        break;
      case OutputChannel::FullDevice: {
        int full = open("/dev/full", O_WRONLY);
        if (full < 0) _exit(118);
        dup2(full, 1);
        close(full);
        break;
      }
    }
    switch (options.standardError) {
      case ErrorChannel::Captured:
        dup2(err, 2);
        break;
      case ErrorChannel::Closed:
        close(2);
        break;
      case ErrorChannel::BrokenPipe:
      case ErrorChannel::Pipe:
        dup2(errorPipe[1], 2);
        break;
    }
    if (options.fileSizeLimit >= 0) {
      rlimit limit = {static_cast<rlim_t>(options.fileSizeLimit),
                      static_cast<rlim_t>(options.fileSizeLimit)};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(119);
    }
    if (options.unprivileged && geteuid() == 0) {
      // The user goes last: once the process has given up root it may no longer change its groups.
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(120);
    }
    // Ignored signals stay ignored across execve, so the defaults are restored; a write to a
    // broken pipe or past the size limit can then end the program by signal.
    signal(SIGPIPE, SIG_DFL);
    signal(SIGXFSZ, SIG_DFL);
    execve(program.c_str(), args.data(), env.data());
    _exit(127);
  }
  // While the parent held this end open, reading the pipe would never reach its end.
  if (errorPipe[1] >= 0) close(errorPipe[1]);
  if (options.whileRunning) options.whileRunning(child);
  // Read to its end before waiting, so that no write of the program's can block on it.
  std::string piped = errorPipe[0] >= 0 ? readAll(errorPipe[0]) : "";
  int status = 0;
  rusage usage{};
  // wait4 also reports this one child's resource usage, where the peak memory comes from.
  wait4(child, &status, 0, &usage);
  ProcessRun run;
  run.peakMemoryKiB = usage.ru_maxrss;
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.standardOutput = readAll(out);
  std::string captured = readAll(err);
  run.standardError = options.standardError == ErrorChannel::Pipe ? piped : captured;
  return run;
}

ProcessRun runChecker(const std::vector<std::string>& arguments, const RunOptions& options) {
  std::vector<std::string> argv = {"check"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runProcess(CHECK_EXECUTABLE, argv, options);
}
