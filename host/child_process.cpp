// Starts a child in its own process group under its limits, waits for it against the wall clock
// and an interruption, then ends its group, and in a reaper everything it left behind.
#include "host/child_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/fault.h"
#include "host/shown.h"

namespace {

volatile sig_atomic_t interrupted = 0;
// Several threads may wait for children at once; each ends its own group once it sees the flag.
void onInterrupt(int) {
  interrupted = 1;
}

bool reaping = false;

void sleepMicroseconds(long microseconds) {
  timespec delay{0, microseconds * 1000};
  nanosleep(&delay, nullptr);
}

long microsecondsNow() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000L + now.tv_nsec / 1000;
}

// This process's children, from /proc: the orphans handed to it as well as its own.
std::vector<pid_t> childrenOfThisProcess() {
  std::vector<pid_t> children;
  DIR* proc = opendir("/proc");
  if (proc == nullptr) return children;
  pid_t self = getpid();
  while (dirent* entry = readdir(proc)) {
    char* end;
    long pid = std::strtol(entry->d_name, &end, 10);
    if (*end != '\0' || pid <= 0) continue;
    char name[64], stat[512];
    std::snprintf(name, sizeof name, "/proc/%ld/stat", pid);
    int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    ssize_t count = read(fd, stat, sizeof stat - 1);
    close(fd);
    if (count <= 0) continue;
    stat[count] = '\0';
    // "PID (COMMAND) STATE PPID ...": the command may hold any byte, so read after its last ")".
    const char* after = std::strrchr(stat, ')');
    long parent = 0;
    if (after != nullptr && std::sscanf(after + 1, " %*c %ld", &parent) == 1 && parent == self)
      children.push_back(static_cast<pid_t>(pid));
  }
  closedir(proc);
  return children;
}

// Ends whatever the last child left, until this process has no child at all.
void endDescendants() {
  for (;;) {
    int status;
    pid_t reaped;
    while ((reaped = waitpid(-1, &status, WNOHANG)) > 0) {
    }
    if (reaped < 0 && errno == ECHILD) return;
    for (pid_t child : childrenOfThisProcess()) kill(child, SIGKILL);
    sleepMicroseconds(1000);
  }
}

int openFor(const std::string& name, int flags, int own) {
  if (name.empty()) {
    int fd = fcntl(own, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
      throw HostFault(std::string("cannot pass on a standard stream: ") + std::strerror(errno));
    return fd;
  }
  int fd = open(name.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) throw HostFault("cannot open " + shown(name) + ": " + std::strerror(errno));
  return fd;
}

// Between fork and exec: async-signal-safe calls only. Reports errno on `report` and exits
// when a step fails.
[[noreturn]] void becomeChild(const ChildCommand& command, const int fds[3], char* const* argv,
                              char* const* envp, int report) {
  setpgid(0, 0);
  // A parent killed outright takes its child along.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  bool ready = true;
  for (int target = 0; target < 3; ++target) ready = ready && dup2(fds[target], target) == target;
  if (ready && !command.workingDirectory.empty())
    ready = chdir(command.workingDirectory.c_str()) == 0;
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal : {SIGINT, SIGTERM, SIGPIPE, SIGXFSZ, SIGPROF})
    sigaction(signal, &standard, nullptr);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (ready && command.limits) {
    const ChildLimits& limits = *command.limits;
    rlimit memory = {static_cast<rlim_t>(limits.addressSpaceBytes),
                     static_cast<rlim_t>(limits.addressSpaceBytes)};
    rlimit file = {static_cast<rlim_t>(limits.fileSizeBytes),
                   static_cast<rlim_t>(limits.fileSizeBytes)};
    rlimit noCore = {0, 0};
    itimerval timer{};
    timer.it_value.tv_sec = limits.cpuMicroseconds / 1000000;
    timer.it_value.tv_usec = limits.cpuMicroseconds % 1000000;
    ready = setrlimit(RLIMIT_AS, &memory) == 0 && setrlimit(RLIMIT_FSIZE, &file) == 0 &&
            setrlimit(RLIMIT_CORE, &noCore) == 0 && setitimer(ITIMER_PROF, &timer, nullptr) == 0;
  }
  if (ready) execvpe(command.program.c_str(), argv, envp);
  int error = errno;
  ssize_t written = write(report, &error, sizeof error);
  _exit(written == sizeof error ? 127 : 126);
}

std::vector<std::string> environmentFor(const ChildCommand& command) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string variable = *entry;
    bool replaced = false;
    for (const std::string& extra : command.extraEnvironment)
      replaced = replaced || variable.rfind(extra.substr(0, extra.find('=') + 1), 0) == 0;
    if (!replaced) environment.push_back(variable);
  }
  environment.insert(environment.end(), command.extraEnvironment.begin(),
                     command.extraEnvironment.end());
  return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& string : strings) pointers.push_back(string.data());
  pointers.push_back(nullptr);
  return pointers;
}

class Descriptors {
 public:
  ~Descriptors() {
    for (int fd : fds)
      if (fd >= 0) close(fd);
  }
  int fds[5] = {-1, -1, -1, -1, -1};  // standard input, output, error; the report pipe
};

// The child has ended (still a zombie, so its group id is not free for another process).
bool hasEnded(pid_t child) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == child;
}

}  // namespace

void takeOverInterruptions() {
  struct sigaction interrupt {};
  interrupt.sa_handler = onInterrupt;
  sigemptyset(&interrupt.sa_mask);
  sigaction(SIGINT, &interrupt, nullptr);
  sigaction(SIGTERM, &interrupt, nullptr);
}

bool wasInterrupted() {
  return interrupted != 0;
}

void reapOrphans() {
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  reaping = true;
}

ChildEnd runChild(const ChildCommand& command) {
  Descriptors descriptors;
  int* fds = descriptors.fds;
  fds[0] = openFor(command.standardInput, O_RDONLY, 0);
  fds[1] = openFor(command.standardOutput, O_WRONLY | O_CREAT | O_TRUNC, 1);
  fds[2] = openFor(command.standardError, O_WRONLY | O_CREAT | O_TRUNC, 2);
  if (pipe2(fds + 3, O_CLOEXEC) != 0)
    throw HostFault(std::string("cannot make a pipe: ") + std::strerror(errno));
  std::vector<std::string> arguments = command.arguments;
  std::vector<std::string> environment = environmentFor(command);
  std::vector<char*> argv = pointersTo(arguments);
  std::vector<char*> envp = pointersTo(environment);

  if (interrupted) throw HostFault("interrupted");
  pid_t child = fork();
  if (child < 0) throw HostFault(std::string("cannot start a process: ") + std::strerror(errno));
  if (child == 0) becomeChild(command, fds, argv.data(), envp.data(), fds[4]);
  setpgid(child, child);
  close(fds[4]);
  fds[4] = -1;

  ChildEnd end;
  long deadline = command.limits ? microsecondsNow() + command.limits->wallMicroseconds : 0;
  // Short runs, as the search makes by the thousand, are seen to end soon; long ones cost a
  // wake-up a millisecond.
  for (long pause = 50; !hasEnded(child); pause = std::min(2 * pause, 1000L)) {
    if (interrupted || (deadline != 0 && microsecondsNow() >= deadline)) {
      end.wallClockExpired = !interrupted;
      kill(-child, SIGKILL);
    }
    sleepMicroseconds(pause);
  }
  // The rest of its group before the child's id is freed, then anything else it left.
  kill(-child, SIGKILL);
  wait4(child, &end.status, 0, &end.usage);
  if (reaping) endDescendants();
  if (interrupted) throw HostFault("interrupted");

  int error = 0;
  if (read(fds[3], &error, sizeof error) == sizeof error)
    throw HostFault("cannot run " + shown(command.program) + ": " + std::strerror(error));
  return end;
}

bool exitsCleanly(const ChildCommand& command) {
  ChildEnd end = runChild(command);
  return WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0;
}
