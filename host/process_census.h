// What /proc tells of the processes a run left or started: who they are and what they use.
#pragma once

#include <sys/types.h>

#include <vector>

// This process's descendants, live or ended but not yet reaped: its children (the orphans handed
// to a reaper among them), theirs, and so on.
std::vector<pid_t> descendantsOfThisProcess();
// Only its own children.
std::vector<pid_t> childrenOfThisProcess();

struct Usage {
  long cpuMicroseconds = 0;  // each one's own and that of the children it waited for
  long residentKiB = 0;
};

// Summed over the processes; one that is gone counts nothing.
Usage usageOf(const std::vector<pid_t>& processes);
