// Every process a host program starts (a compiler, a solution, the check, a wrong submission,
// pdflatex) runs through here, from an argument vector and never through a shell: in a process
// group of its own, ended whole once its program is over. A program that reaps orphans ends
// every process a run left, whether still in its group or not. SIGINT and SIGTERM, once taken
// over, end the running groups and then the program, through a HostFault.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

// Call once, before the first child: from then on SIGINT and SIGTERM end every running child
// and make each run, running or next, throw HostFault("interrupted").
void takeOverInterruptions();
// Whether SIGINT or SIGTERM came since they were taken over, for main to check at its end.
bool wasInterrupted();

// Call once, before the first child, in a program that runs one child at a time: makes it the
// reaper of its descendants, and each run ends everything its child left.
void reapOrphans();

struct ChildLimits {
  long cpuMicroseconds;    // a profiling timer, kept across exec: SIGPROF when it expires
  long addressSpaceBytes;  // RLIMIT_AS
  long fileSizeBytes;      // RLIMIT_FSIZE: SIGXFSZ beyond it
  long wallMicroseconds;   // the group is ended after this much real time
};

struct ChildCommand {
  std::string program;                 // looked up in PATH when it has no slash
  std::vector<std::string> arguments;  // argv[0] first
  // Each opened afresh (an output made or emptied); empty: the caller's own, shared.
  std::string standardInput = "/dev/null";
  std::string standardOutput = "/dev/null";
  std::string standardError = "/dev/null";
  std::string workingDirectory;               // empty: the caller's own
  std::vector<std::string> extraEnvironment;  // NAME=VALUE, over the caller's environment
  std::optional<ChildLimits> limits;
};

struct ChildEnd {
  int status = 0;  // as wait4 gives it
  rusage usage{};
  bool wallClockExpired = false;
};

// Throws HostFault when the program cannot be started, and on an interruption, once the group
// is ended.
ChildEnd runChild(const ChildCommand& command);

// Runs the command: true when its program exits with status 0.
bool exitsCleanly(const ChildCommand& command);
