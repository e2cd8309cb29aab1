// Every process the judge starts (the compiler, a solution, the check) runs through here: in a
// process group of its own, and once it is over every process it left is ended, whether still in
// its group or not, for the judge is the reaper of its orphaned descendants. SIGINT and SIGTERM
// end the running group and then the judging.
#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

// Call once, before the first child: makes the judge the reaper of its descendants and takes
// over SIGINT and SIGTERM.
void prepareToRunChildren();

struct ChildLimits {
  long cpuMicroseconds;    // a profiling timer, kept across exec: SIGPROF when it expires
  long addressSpaceBytes;  // RLIMIT_AS
  long fileSizeBytes;      // RLIMIT_FSIZE: SIGXFSZ beyond it
  long wallMicroseconds;   // the judge ends the group after this much real time
};

struct ChildCommand {
  std::string program;                 // looked up in PATH when it has no slash
  std::vector<std::string> arguments;  // argv[0] first
  std::string standardInput = "/dev/null";
  std::string standardOutput = "/dev/null";
  std::string standardError = "/dev/null";
  std::string workingDirectory;               // empty: the judge's own
  std::vector<std::string> extraEnvironment;  // NAME=VALUE, over the judge's environment
  std::optional<ChildLimits> limits;
};

struct ChildEnd {
  int status = 0;  // as wait4 gives it
  rusage usage{};
  bool wallClockExpired = false;
};

// Throws JudgeFault when the program cannot be started, and when the judge is interrupted,
// once the group is ended.
ChildEnd runChild(const ChildCommand& command);
