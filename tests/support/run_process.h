// Runs a program of this project as a whole process, with a pinned environment, standard input
// on /dev/null, and what it wrote to standard output and standard error captured.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

struct ProcessRun {
  int exitStatus = -1;  // -1 when a signal ended it
  int signal = 0;
  std::string standardOutput;
  std::string standardError;
  long peakMemoryKiB = 0;  // the largest resident set the process reached
};

// Pipe: read while the program runs; unlike a captured file, no file-size limit applies to it.
enum class ErrorChannel { Captured, Closed, BrokenPipe, Pipe };

// FullDevice: /dev/full, where every write fails.
enum class OutputChannel { Captured, Closed, FullDevice };

struct RunOptions {
  OutputChannel standardOutput = OutputChannel::Captured;
  ErrorChannel standardError = ErrorChannel::Captured;
  // The file on standard input; empty to start the program with standard input closed.
  std::string standardInput = "/dev/null";
  // Runs as the unprivileged user 65534 when the tests run as root, so permissions bite.
  bool unprivileged = false;
  // The largest size in bytes of a file the program writes (RLIMIT_FSIZE); negative: no limit.
  long fileSizeLimit = -1;
  // Where the program starts; file names relative to it keep messages short. Empty: here.
  std::string workingDirectory;
  std::vector<std::string> environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"};
  // Called with the running process before it is waited for (to signal it, say).
  std::function<void(pid_t)> whileRunning;
};

// argv[0] is given separately from the program's path, as a judge may pass any.
ProcessRun runProcess(const std::string& program, const std::vector<std::string>& argv,
                      const RunOptions& options = {});

// The checker with argv[0] = "check" and these arguments.
ProcessRun runChecker(const std::vector<std::string>& arguments, const RunOptions& options = {});
