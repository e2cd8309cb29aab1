// Starts a child in its own process group under its limits, waits for it against the wall clock
// and an interruption, then ends its group, and in a reaper everything it left behind.
#include "host/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "host/control_group.h"
#include "host/fault.h"
#include "host/process_census.h"
#include "host/shown.h"

namespace {

volatile sig_atomic_t interrupted = 0;
// Several threads may wait for children at once; each ends its own group once it sees the flag.
void onInterrupt(int) {
  interrupted = 1;
}

bool reaping = false;

// How often a counted run's processes are looked at while it goes; a run that ends sooner is
// never looked at.
constexpr long SampleMicroseconds = 10000;
// How far beyond a counted run's CPU limit its solution's own profiling timer is set.
constexpr long TimerBackstopMicroseconds = 1000000;

void sleepMicroseconds(long microseconds) {
  timespec delay{0, microseconds * 1000};
  nanosleep(&delay, nullptr);
}

long microsecondsNow() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1000000L + now.tv_nsec / 1000;
}

long microsecondsOf(const timeval& time) {
  return time.tv_sec * 1000000L + time.tv_usec;
}

// What a run has used so far, and at most: every process reaped from it, and those still there.
struct Tally {
  long reapedCpuMicroseconds = 0;
  long largestReapedKiB = 0;
  long peakSampledKiB = 0;

  void reaped(const rusage& usage) {
    reapedCpuMicroseconds += microsecondsOf(usage.ru_utime) + microsecondsOf(usage.ru_stime);
    largestReapedKiB = std::max(largestReapedKiB, usage.ru_maxrss);
  }
  long peakKiB() const { return std::max(largestReapedKiB, peakSampledKiB); }
};

// Reaps every child that has ended but `keep`, whose id must stay taken.
void reapEnded(Tally& tally, pid_t keep) {
  for (;;) {
    siginfo_t info{};
    if (waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0) return;
    int status;
    rusage usage{};
    if (info.si_pid != keep) {
      if (wait4(info.si_pid, &status, 0, &usage) == info.si_pid) tally.reaped(usage);
      continue;
    }
    // Others may be waiting behind it: each is looked at in turn.
    for (pid_t child : childrenOfThisProcess())
      if (child != keep && wait4(child, &status, WNOHANG, &usage) == child) tally.reaped(usage);
    return;
  }
}

// Ends whatever the last child left, until this process has no child at all and its group, if
// it had one, no process.
void endDescendants(Tally& tally, const ControlGroup* group) {
  for (;;) {
    int status;
    pid_t reaped;
    rusage usage{};
    while ((reaped = wait4(-1, &status, WNOHANG, &usage)) > 0) tally.reaped(usage);
    if (reaped < 0 && errno == ECHILD && (group == nullptr || group->processes().empty())) return;
    for (pid_t child : childrenOfThisProcess()) kill(child, SIGKILL);
    if (group != nullptr)
      for (pid_t member : group->processes()) kill(member, SIGKILL);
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
                              char* const* envp, int report, const ControlGroup* group,
                              long timerMicroseconds) {
  setpgid(0, 0);
  bool ready = group == nullptr || group->join();
  // A parent killed outright takes its child along.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (int target = 0; target < 3; ++target) ready = ready && dup2(fds[target], target) == target;
  if (ready && !command.workingDirectory.empty())
    ready = chdir(command.workingDirectory.c_str()) == 0;
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXFSZ, SIGPROF})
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
    timer.it_value.tv_sec = timerMicroseconds / 1000000;
    timer.it_value.tv_usec = timerMicroseconds % 1000000;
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
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaction(signal, &interrupt, nullptr);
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

  bool counted = reaping && command.limits;
  std::unique_ptr<ControlGroup> group;
  if (counted && counting() != Counting::Descendants)
    group = std::make_unique<ControlGroup>(command.limits->addressSpaceBytes);

  // A counted run ends on the run's own CPU time as the judge measures it, which the timer's
  // coarser count may pass first on a busy machine: there the timer is a backstop alone.
  long timer = !command.limits ? 0
               : counted       ? command.limits->cpuMicroseconds + TimerBackstopMicroseconds
                               : command.limits->cpuMicroseconds;
  if (interrupted) throw HostFault("interrupted");
  pid_t child = fork();
  if (child < 0) throw HostFault(std::string("cannot start a process: ") + std::strerror(errno));
  if (child == 0) becomeChild(command, fds, argv.data(), envp.data(), fds[4], group.get(), timer);
  setpgid(child, child);
  close(fds[4]);
  fds[4] = -1;

  ChildEnd end;
  Tally tally;
  long started = microsecondsNow();
  long deadline = command.limits ? started + command.limits->wallMicroseconds : 0;
  long nextSample = started + SampleMicroseconds;
  auto endRun = [&] {
    kill(-child, SIGKILL);
    if (counted)
      for (pid_t process : group ? group->processes() : descendantsOfThisProcess())
        kill(process, SIGKILL);
  };
  // Short runs, as the search makes by the thousand, are seen to end soon; long ones cost a
  // wake-up a millisecond.
  for (long pause = 50; !hasEnded(child); pause = std::min(2 * pause, 1000L)) {
    if (interrupted || (deadline != 0 && microsecondsNow() >= deadline)) {
      end.wallClockExpired = !interrupted;
      endRun();
    }
    if (reaping) reapEnded(tally, child);
    if (counted && microsecondsNow() >= nextSample) {
      nextSample = microsecondsNow() + SampleMicroseconds;
      Usage live = usageOf(group ? group->processes() : descendantsOfThisProcess());
      tally.peakSampledKiB = std::max(tally.peakSampledKiB, live.residentKiB);
      long cpu =
          group ? group->cpuMicroseconds() : tally.reapedCpuMicroseconds + live.cpuMicroseconds;
      bool overCpu = cpu > command.limits->cpuMicroseconds;
      bool overMemory = live.residentKiB * 1024 > command.limits->addressSpaceBytes;
      if ((overCpu && !end.cpuLimitPassed) || (overMemory && !end.memoryLimitPassed)) endRun();
      end.cpuLimitPassed = end.cpuLimitPassed || overCpu;
      end.memoryLimitPassed = end.memoryLimitPassed || overMemory;
    }
    sleepMicroseconds(pause);
  }
  // The rest of its group before the child's id is freed, then anything else it left.
  kill(-child, SIGKILL);
  rusage usage{};
  wait4(child, &end.status, 0, &usage);
  tally.reaped(usage);
  if (reaping) endDescendants(tally, group.get());
  end.cpuMicroseconds = group ? group->cpuMicroseconds() : tally.reapedCpuMicroseconds;
  end.peakMemoryKiB = tally.peakKiB();
  end.memoryLimitPassed = end.memoryLimitPassed || (group && group->ranOutOfMemory());
  group.reset();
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
