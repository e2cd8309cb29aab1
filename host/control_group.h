// A control group per run under limits, where the machine lets a reaping program make one:
// cgroup v2 with the memory and pids controllers, or v1's cpuacct, memory and pids hierarchies.
// Every process the run starts is in it, waited for or not, and the kernel holds their memory to
// the limit. Where no group can be made, the program counts the processes it sees itself.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

enum class Counting { GroupV2, GroupV1, Descendants };

// Decided once, before the first run, by making a group and removing it; `groupsAllowed` false
// keeps to the program's own count.
void chooseCounting(bool groupsAllowed);
Counting counting();
// As the summary tells it.
const char* countingName();

class ControlGroup {
 public:
  // Throws HostFault when the group cannot be made or limited.
  explicit ControlGroup(long memoryLimitBytes);
  ~ControlGroup();
  ControlGroup(const ControlGroup&) = delete;
  ControlGroup& operator=(const ControlGroup&) = delete;

  // In the child between fork and exec, async-signal-safe: moves it into the group.
  bool join() const;
  // The group's CPU time so far, ended processes included.
  long cpuMicroseconds() const;
  // The kernel ended one of its processes at the memory limit.
  bool ranOutOfMemory() const;
  std::vector<pid_t> processes() const;

 private:
  void make(long memoryLimitBytes);
  void removeFolders();

  // v2: the group; v1: the cpuacct, memory and pids groups, in that order.
  std::vector<std::string> folders_;
  std::vector<int> joinDescriptors_;  // each group's cgroup.procs, open for writing
};
