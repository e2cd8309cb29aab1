// Every process a host program starts (a compiler, a solution, the check, a wrong submission,
// pdflatex) runs through here, from an argument vector and never through a shell: in a process
// group of its own, ended whole once its program is over. A program that reaps orphans ends
// every process a run left, whether still in its group or not, and counts a run under limits
// whole: the CPU time and memory of every process it starts, in a control group where one can
// be made (control_group.h). SIGINT, SIGTERM, SIGHUP and SIGQUIT, once taken over, end the
// running groups and then the program, through a HostFault.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

// Call once, before the first child: from then on SIGINT, SIGTERM, SIGHUP and SIGQUIT end every
// running child and make each run, running or next, throw HostFault("interrupted").
void takeOverInterruptions();
// Whether one of them came since they were taken over, for main to check at its end.
bool wasInterrupted();

// Call once, before the first child, in a program that runs one child at a time: makes it the
// reaper of its descendants, and each run ends everything its child left and, under limits, is
// counted whole.
void reapOrphans();

struct ChildLimits {
  // A profiling timer, kept across exec: SIGPROF when it expires. In a reaper, the CPU time of
  // all the run's processes together, and the timer a second beyond it, as a backstop.
  long cpuMicroseconds;
  long addressSpaceBytes;  // RLIMIT_AS; in a reaper, the resident memory of all together too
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
  // In a reaper, of every process the child started, ended or not, waited for or not, and only
  // what the run itself used; elsewhere of the child and what it waited for.
  long cpuMicroseconds = 0;
  long peakMemoryKiB = 0;
  bool wallClockExpired = false;
  // In a reaper under limits: the run was ended at the CPU time of all its processes, or at
  // their memory (by the kernel too, in a control group).
  bool cpuLimitPassed = false;
  bool memoryLimitPassed = false;
};

// Throws HostFault when the program cannot be started, and on an interruption, once the group
// is ended.
ChildEnd runChild(const ChildCommand& command);

// Runs the command: true when its program exits with status 0.
bool exitsCleanly(const ChildCommand& command);
