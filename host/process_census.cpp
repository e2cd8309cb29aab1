// Reads /proc/PID/stat, whose command field may hold any byte: every figure is read after its
// last ")".
#include "host/process_census.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

// The fields after "PID (COMMAND) ", or an empty string when the process is gone.
std::string statFields(pid_t pid) {
  char name[64], stat[1024];
  std::snprintf(name, sizeof name, "/proc/%ld/stat", static_cast<long>(pid));
  int fd = open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return "";
  ssize_t count = read(fd, stat, sizeof stat - 1);
  close(fd);
  if (count <= 0) return "";
  stat[count] = '\0';
  const char* after = std::strrchr(stat, ')');
  return after == nullptr ? "" : after + 1;
}

// Every process's parent.
std::multimap<pid_t, pid_t> childrenByParent() {
  std::multimap<pid_t, pid_t> children;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return children;
  while (dirent* entry = readdir(proc)) {
    char* end;
    long pid = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    long parent = 0;
    if (std::sscanf(statFields(static_cast<pid_t>(pid)).c_str(), " %*c %ld", &parent) == 1)
      children.emplace(static_cast<pid_t>(parent), static_cast<pid_t>(pid));
  }
  closedir(proc);
  return children;
}

}  // namespace

std::vector<pid_t> descendantsOfThisProcess() {
  std::multimap<pid_t, pid_t> children = childrenByParent();
  std::vector<pid_t> found;
  std::vector<pid_t> parents = {getpid()};
  while (!parents.empty()) {
    pid_t parent = parents.back();
    parents.pop_back();
    auto [first, last] = children.equal_range(parent);
    for (auto it = first; it != last; ++it) {
      found.push_back(it->second);
      parents.push_back(it->second);
    }
  }
  return found;
}

std::vector<pid_t> childrenOfThisProcess() {
  std::multimap<pid_t, pid_t> children = childrenByParent();
  std::vector<pid_t> found;
  auto [first, last] = children.equal_range(getpid());
  for (auto it = first; it != last; ++it) found.push_back(it->second);
  return found;
}

Usage usageOf(const std::vector<pid_t>& processes) {
  static const long TicksPerSecond = sysconf(_SC_CLK_TCK);
  static const long PageKiB = sysconf(_SC_PAGESIZE) / 1024;
  Usage usage;
  for (pid_t pid : processes) {
    // state ppid pgrp session tty tpgid flags minflt cminflt majflt cmajflt, then utime stime
    // cutime cstime, priority nice threads itrealvalue starttime vsize, then rss.
    long user, system, childrenUser, childrenSystem, resident;
    if (std::sscanf(statFields(pid).c_str(),
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %ld %ld %ld %ld %*d %*d %*d %*d "
                    "%*u %*u %ld",
                    &user, &system, &childrenUser, &childrenSystem, &resident) != 5)
      continue;
    long ticks = user + system + childrenUser + childrenSystem;
    usage.cpuMicroseconds += ticks * (1000000 / TicksPerSecond);
    usage.residentKiB += resident * PageKiB;
  }
  return usage;
}
