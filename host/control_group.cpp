// Finds the program's own groups from /proc/self/cgroup and where each hierarchy is mounted from
// /proc/self/mountinfo, and makes each run's group beneath them.
#include "host/control_group.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "host/fault.h"
#include "host/shown.h"
#include "host/whole_file.h"

namespace {

// One choice for the whole process: ControlGroup keeps no copy of it, so changing it while a group
// exists would make that group's methods look for the other version's files.
Counting chosen = Counting::Descendants;

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

// Whole items are compared, so "cpu" is not found in "cpuacct,cpuset", as it would be by a search
// of the text.
bool listed(const std::string& list, const std::string& name, char separator) {
  for (const std::string& item : split(list, separator))
    if (item == name) return true;
  return false;
}

// Where the hierarchy is mounted whose super options name `controller` (v1), or the v2 one
// for an empty `controller`, and the path of the group at its root.
bool mountOf(const std::string& controller, std::string& mountPoint, std::string& root) {
  std::ifstream mounts("/proc/self/mountinfo");
  for (std::string line; std::getline(mounts, line);) {
    // The number of optional fields before the dash varies, so fields are counted from the line's
    // start on one side and from the dash on the other.
    std::size_t dash = line.find(" - ");
    if (dash == std::string::npos) continue;
    std::vector<std::string> fields = split(line.substr(0, dash), ' ');
    std::vector<std::string> after = split(line.substr(dash + 3), ' ');
    if (fields.size() < 5 || after.size() < 3) continue;
    bool wanted = controller.empty() ? after[0] == "cgroup2"
                                     : after[0] == "cgroup" && listed(after[2], controller, ',');
    if (!wanted) continue;
    root = fields[3];
    mountPoint = fields[4];
    return true;
  }
  return false;
}

// The folder of the program's own group in that hierarchy.
std::string ownGroup(const std::string& controller) {
  std::string mountPoint, root;
  if (!mountOf(controller, mountPoint, root)) return "";
  std::ifstream groups("/proc/self/cgroup");
  for (std::string line; std::getline(groups, line);) {
    // A line reads ID:CONTROLLERS:PATH, as in "4:cpu,cpuacct:/user"; the v2 line has ID 0 and no
    // controllers. Only the first two colons part it, so the path may hold more.
    std::size_t first = line.find(':'), second = line.find(':', first + 1);
    if (second == std::string::npos) continue;
    std::string controllers = line.substr(first + 1, second - first - 1);
    bool wanted = controller.empty() ? line.substr(0, first) == "0" && controllers.empty()
                                     : listed(controllers, controller, ',');
    if (!wanted) continue;
    std::string path = line.substr(second + 1);
    // The mount may show only part of the hierarchy: with root "/box", path "/box/a" and mount
    // point "/mnt", the folder is "/mnt/a".
    if (root != "/" && path.rfind(root, 0) == 0) path = path.substr(root.size());
    return mountPoint + (path == "/" ? "" : path);
  }
  return "";
}

// The value goes in a single write, as control files expect. Without O_CREAT a control file that
// is not there is a failure, and the descriptor is closed even after a failed write.
bool writeTo(const std::string& file, const std::string& value) {
  int fd = open(file.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool written = write(fd, value.data(), value.size()) == static_cast<ssize_t>(value.size());
  return close(fd) == 0 && written;
}

// The number after `key` on its line of a file of "key value" lines.
long valueIn(const std::string& file, const std::string& key) {
  // The text is taken as pairs of words and the whole name must match, so "oom_kill" does not stop
  // at "oom_kill_disable". A key that is not there gives 0.
  std::istringstream lines(readWholeFile(file));
  for (std::string name, value; lines >> name >> value;)
    if (name == key) return std::stol(value);
  return 0;
}

// The process ID tells apart the groups of different processes, the count those of this one. The
// leading slash lets the name be appended to what ownGroup returns.
std::string freshName() {
  static int made = 0;
  return "/pathcover-run-" + std::to_string(getpid()) + "-" + std::to_string(++made);
}

// Reads errno, so it must be called straight after the call that failed.
[[noreturn]] void cannotMake(const std::string& what) {
  throw HostFault("cannot make the run's control group " + shown(what) + ": " +
                  std::strerror(errno));
}

}  // namespace

void chooseCounting(bool groupsAllowed) {
  chosen = Counting::Descendants;
  if (!groupsAllowed) return;
  for (Counting tried : {Counting::GroupV2, Counting::GroupV1}) {
    // Set before the probe is made, since the constructor and the methods choose their files by
    // it.
    chosen = tried;
    try {
      // A group is of use once a process can join it and its CPU time can be read.
      ControlGroup probe(1L << 30);
      // The figure is dropped; the call is made for the exception it throws when the usage cannot
      // be read as a number.
      probe.cpuMicroseconds();
      // A child tries the join, not the program itself: the probe's destructor kills whatever
      // still keeps the group busy.
      pid_t child = fork();
      // _exit runs no destructors, so the child does not remove the group its parent is still
      // testing.
      if (child == 0) _exit(probe.join() ? 0 : 1);
      int status = 1;
      if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
          WEXITSTATUS(status) == 0)
        return;
    } catch (const std::exception&) {
      // This way is not open here; the next is tried.
    }
  }
  // Neither way passed, and the last one tried is still set.
  chosen = Counting::Descendants;
}

Counting counting() {
  return chosen;
}

const char* countingName() {
  switch (chosen) {
    case Counting::GroupV2:
      return "counted in a cgroup v2 group";
    case Counting::GroupV1:
      return "counted in cgroup v1 groups";
    case Counting::Descendants:
      break;
  }
  return "counted by watching its processes (no control group)";
}

ControlGroup::ControlGroup(long memoryLimitBytes) {
  try {
    make(memoryLimitBytes);
  } catch (...) {
    // No destructor runs for an object whose constructor throws, so the groups made before the
    // failure are removed here.
    removeFolders();
    throw;
  }
}

void ControlGroup::make(long memoryLimitBytes) {
  std::string name = freshName();
  std::string limit = std::to_string(memoryLimitBytes);
  if (chosen == Counting::GroupV2) {
    std::string own = ownGroup("");
    if (own.empty()) throw HostFault("no cgroup v2 hierarchy");
    std::string folder = own + name;
    if (mkdir(folder.c_str(), 0755) != 0) cannotMake(folder);
    // Recorded as soon as it exists, so that a failure in any later step still finds it to remove.
    folders_.push_back(folder);
    std::string controllers = readWholeFile(folder + "/cgroup.controllers");
    // The names stand on one line; with its newline left on, the last would read "pids\n" and not
    // match.
    if (!listed(controllers.substr(0, controllers.find('\n')), "memory", ' ') ||
        !listed(controllers.substr(0, controllers.find('\n')), "pids", ' '))
      throw HostFault("no memory and pids controllers in cgroup v2");
    if (!writeTo(folder + "/memory.max", limit)) cannotMake(folder + "/memory.max");
    // The result is not checked: where swap is not counted this file is missing, and the group is
    // still of use.
    writeTo(folder + "/memory.swap.max", "0");
  } else {
    // The order fixes the places in folders_: cpuMicroseconds reads index 0 and ranOutOfMemory
    // index 1.
    for (const char* controller : {"cpuacct", "memory", "pids"}) {
      std::string own = ownGroup(controller);
      if (own.empty()) throw HostFault(std::string("no cgroup v1 hierarchy for ") + controller);
      std::string folder = own + name;
      if (mkdir(folder.c_str(), 0755) != 0) cannotMake(folder);
      folders_.push_back(folder);
    }
    std::string memory = folders_[1];
    // This limit must come before the one with swap, which the kernel refuses when it is below the
    // memory limit, and a new group's memory limit starts out unlimited.
    if (!writeTo(memory + "/memory.limit_in_bytes", limit))
      cannotMake(memory + "/memory.limit_in_bytes");
    // Where swap is counted, none beyond the limit.
    writeTo(memory + "/memory.memsw.limit_in_bytes", limit);
  }
  for (const std::string& folder : folders_) {
    // Opened here so that join, in the child, has only to write; O_CLOEXEC keeps the descriptors
    // from the program the child then starts.
    int fd = open((folder + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) cannotMake(folder + "/cgroup.procs");
    joinDescriptors_.push_back(fd);
  }
}

ControlGroup::~ControlGroup() {
  removeFolders();
}

void ControlGroup::removeFolders() {
  for (int fd : joinDescriptors_) close(fd);
  joinDescriptors_.clear();
  // A group goes once its last process is reaped; the kernel may take a moment to see it so.
  for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder)
    for (int attempt = 0; attempt < 1000 && rmdir(folder->c_str()) != 0 && errno == EBUSY;
         ++attempt) {
      // Repeated at each attempt, since a process may have forked meanwhile. The list comes from
      // the last group, which is the first removed. With 1 ms between attempts, a busy group is
      // given up after about a second.
      for (pid_t pid : processes()) kill(pid, SIGKILL);
      usleep(1000);
    }
}

bool ControlGroup::join() const {
  char digits[24];
  std::size_t length = 0;
  // Written out by hand because std::to_string may allocate, which is not allowed here after a
  // fork. Digits come last first: 407 is stored as 7, 0, 4 and turned round below.
  for (long pid = getpid(); pid > 0 || length == 0; pid /= 10) digits[length++] = '0' + pid % 10;
  char text[24];
  for (std::size_t i = 0; i < length; ++i) text[i] = digits[length - 1 - i];
  for (int fd : joinDescriptors_)
    if (write(fd, text, length) != static_cast<ssize_t>(length)) return false;
  return true;
}

long ControlGroup::cpuMicroseconds() const {
  if (chosen == Counting::GroupV2) return valueIn(folders_[0] + "/cpu.stat", "usage_usec");
  // v1 counts in nanoseconds, so 2500000 becomes 2500; the v2 figure is in microseconds already.
  std::string nanoseconds = readWholeFile(folders_[0] + "/cpuacct.usage");
  return std::stol(nanoseconds) / 1000;
}

bool ControlGroup::ranOutOfMemory() const {
  if (chosen == Counting::GroupV2) return valueIn(folders_[0] + "/memory.events", "oom_kill") > 0;
  return valueIn(folders_[1] + "/memory.oom_control", "oom_kill") > 0;
}

std::vector<pid_t> ControlGroup::processes() const {
  std::vector<pid_t> pids;
  try {
    // Any of the groups would do, as join enters them all; there must be at least one.
    std::istringstream lines(readWholeFile(folders_.back() + "/cgroup.procs"));
    for (long pid; lines >> pid;) pids.push_back(static_cast<pid_t>(pid));
  } catch (const HostFault&) {
    // A group being removed has no processes left to name.
  }
  return pids;
}
