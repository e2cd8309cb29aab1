// A worker leaves its result in a file of the judge's temporary folder: for a compile
// "program PATH", for a test "VERDICT CPU_MICROSECONDS PEAK_KIB MESSAGE" and its picture beside
// it, or "fault WHAT".
#include "judge/submission_workers.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>

#include "host/child_process.h"
#include "host/fault.h"
#include "host/whole_file.h"
#include "judge/solution_program.h"

namespace fs = std::filesystem;

namespace {

// How often the judge looks for a worker that has ended.
constexpr long WaitNanoseconds = 5000000;

// A worker's task: compiling a submission (test -1) or running it on a test.
struct Unit {
  std::size_t submission;
  int test;
};

// The test is shifted by one so that a compile, test -1, gets number 0: submission 3 leaves
// "result-3-0" for its compile and "result-3-1" for its first test.
fs::path unitFile(const TemporaryFolder& scratch, const char* kind, const Unit& unit) {
  std::string name = std::string(kind) + "-" + std::to_string(unit.submission) + "-" +
                     std::to_string(unit.test + 1);
  return scratch.file(name.c_str());
}

// draw's picture of the output just rejected; none where draw fails.
void drawPicture(const MatrixRequest& request, const TestFiles& test, const fs::path& output,
                 const fs::path& picture) {
  ChildCommand command;
  command.program = request.locations.draw.string();
  command.arguments = {"draw", test.input.string(), output.string(), test.answer.string(),
                       "-o",   picture.string()};
  // The judge takes a picture to exist when its file does, so whatever a failed draw wrote must
  // go.
  if (!exitsCleanly(command)) fs::remove(picture);
}

void doUnit(const Unit& unit, const Submission& submission, const MatrixRequest& request,
            const TemporaryFolder& judgeScratch, std::FILE* result) {
  // Each worker has a folder of its own, so runs going on at once do not overwrite each other's
  // output. It is removed on return, so what must last goes to judgeScratch.
  TemporaryFolder scratch("judge");
  if (unit.test < 0) {
    fs::path program = solutionProgram(submission.file, scratch);
    fs::path kept = unitFile(judgeScratch, "program", unit);
    // A freshly compiled program would vanish with this worker's folder, and the test workers need
    // it later, so it is copied out. An executable submission stays where it is.
    if (program.parent_path() == scratch.path()) {
      fs::copy_file(program, kept);
      program = kept;
    }
    std::fprintf(result, "program %s\n", program.c_str());
    return;
  }
  const TestFiles& test = request.tests[static_cast<std::size_t>(unit.test)];
  // The compile's result file gives the program's path. It is there because the scheduler offers
  // tests only once the compile has ended well.
  fs::path program = readWholeFile(unitFile(judgeScratch, "result", {unit.submission, -1}))
                         .substr(std::strlen("program "));
  // Drops the line end that the compile worker wrote after the path.
  program = program.string().substr(0, program.string().size() - 1);
  TestVerdict verdict = judgeOnTest(program, test, request.locations, request.limits, scratch);
  if (request.pictures && outputRejected(verdict.outcome))
    drawPicture(request, test, scratch.file("output"), unitFile(judgeScratch, "picture", unit));
  // The message comes last because it may contain spaces. Adding 0.5 rounds to the nearest
  // microsecond: 0.1234567 s is written as 123457.
  std::fprintf(result, "%s %ld %ld %s\n", shortName(verdict.outcome),
               static_cast<long>(verdict.cpuSeconds * 1e6 + 0.5), verdict.peakMemoryKiB,
               verdict.message.c_str());
}

// Runs in the forked child and leaves by _exit, so the judge's destructors, which would remove the
// shared temporary folder, and its copied stdio buffers are not run or flushed a second time.
[[noreturn]] void beWorker(const Unit& unit, const Submission& submission,
                           const MatrixRequest& request, const TemporaryFolder& scratch) {
  reapOrphans();
  std::FILE* result = std::fopen(unitFile(scratch, "result", unit).c_str(), "w");
  if (result == nullptr) _exit(1);
  try {
    doUnit(unit, submission, request, scratch, result);
  } catch (const std::exception& error) {
    // doUnit writes its line as its last step, so a fault thrown earlier finds the file still
    // empty. The worker then ends with status 0, which lets the judge read the reason.
    std::fprintf(result, "fault %s\n", faultLine(error).c_str());
  }
  // Buffered text may fail to reach the disk only at fclose; status 1 then tells the judge not to
  // rely on the file.
  _exit(std::fclose(result) == 0 ? 0 : 1);
}

// The inverse of shortName, for reading a worker's line. An unknown or empty word gives nullopt,
// which the scheduler turns into a fault.
std::optional<Outcome> outcomeNamed(const std::string& name) {
  for (Outcome outcome :
       {Outcome::Accepted, Outcome::WrongAnswer, Outcome::PresentationError, Outcome::TimeLimit,
        Outcome::MemoryLimit, Outcome::OutputLimit, Outcome::RunTimeError, Outcome::JudgeError})
    if (name == shortName(outcome)) return outcome;
  return std::nullopt;
}

// Where a submission's judging stands.
struct Standing {
  // A compile that faults leaves the stage at Compiling, so no test of that submission is offered.
  enum { Waiting, Compiling, Compiled } stage = Waiting;
  std::size_t launched = 0;  // tests started
  int running = 0;           // its workers now
  std::size_t firstFailure;  // the tests' count while none is known
  std::vector<std::optional<TestVerdict>> verdicts;
  std::vector<std::string> pictures;
  std::string fault;
  bool reported = false;
};

// Keeps the state of the judging without starting processes itself: the caller asks next for a
// unit, forks, calls started, and later passes the worker's text to ended. When ended returns
// true, result can be read.
class Scheduler {
 public:
  Scheduler(std::size_t submissions, const MatrixRequest& request) : request_(request) {
    Standing standing;
    standing.firstFailure = request.tests.size();
    standing.verdicts.resize(request.tests.size());
    standing.pictures.resize(request.tests.size());
    standings_.assign(submissions, standing);
  }

  // The next unit to start: of the submission with the fewest workers now, the earliest.
  std::optional<Unit> next() const {
    // The strict comparison below keeps the earliest on a tie: with 2, 1 and 1 workers running,
    // the second submission is chosen.
    std::optional<Unit> chosen;
    int fewest = 0;
    for (std::size_t s = 0; s < standings_.size(); ++s) {
      const Standing& standing = standings_[s];
      std::optional<int> test;
      if (standing.stage == Standing::Waiting)
        test = -1;
      else if (standing.stage == Standing::Compiled && standing.fault.empty() &&
               standing.launched < end(standing))
        test = static_cast<int>(standing.launched);
      if (test && (!chosen || standing.running < fewest)) {
        chosen = Unit{s, *test};
        fewest = standing.running;
      }
    }
    return chosen;
  }

  // Must follow each unit taken from next before next is called again, or the same unit would be
  // offered twice.
  void started(const Unit& unit) {
    Standing& standing = standings_[unit.submission];
    ++standing.running;
    if (unit.test < 0)
      standing.stage = Standing::Compiling;
    else
      ++standing.launched;
  }

  // Takes in what a worker left; true when the submission's result is complete.
  bool ended(const Unit& unit, const std::string& result, const std::string& picture) {
    Standing& standing = standings_[unit.submission];
    --standing.running;
    std::istringstream words(result);
    std::string verdict;
    words >> verdict;
    if (verdict == "fault") {
      // The min keeps substr within range when the text is just "fault". From "fault disk full"
      // the reason starts at position 6.
      std::string what = result.substr(std::min(result.size(), verdict.size() + 1));
      if (standing.fault.empty()) standing.fault = what.substr(0, what.find('\n'));
    } else if (unit.test < 0) {
      standing.stage = Standing::Compiled;
    } else {
      std::optional<Outcome> outcome = outcomeNamed(verdict);
      long cpu = 0, kib = 0;
      std::string message;
      if (!outcome || !(words >> cpu >> kib)) {
        standing.fault = "its worker ended without a result";
      } else {
        // An empty message leaves nothing after the white space; getline then fails and message
        // stays empty, which is no fault.
        std::getline(words >> std::ws, message);
        std::size_t test = static_cast<std::size_t>(unit.test);
        standing.verdicts[test] =
            TestVerdict{*outcome, static_cast<double>(cpu) / 1e6, kib, message};
        standing.pictures[test] = picture;
        // Tests run side by side may end out of order: if test 5 fails and then test 2, the first
        // failure becomes 2.
        if (*outcome != Outcome::Accepted)
          standing.firstFailure = std::min(standing.firstFailure, test);
      }
    }
    // Even a faulted submission waits for its last worker, so it is reported once and with nothing
    // of its own still running.
    if (standing.running > 0 || standing.reported) return false;
    if (!standing.fault.empty()) return standing.reported = true;
    if (standing.stage != Standing::Compiled) return false;
    // Without everyTest, a failure on test 2 needs only the verdicts of tests 0 to 2; a gap among
    // them means more units are to come.
    for (std::size_t i = 0; i < end(standing); ++i)
      if (!standing.verdicts[i]) return false;
    return standing.reported = true;
  }

  SubmissionResult result(std::size_t submission) const {
    const Standing& standing = standings_[submission];
    SubmissionResult result;
    result.fault = standing.fault;
    if (!result.fault.empty()) return result;
    // Verdicts past the first failure, from tests already started when it came in, are left out,
    // so the result does not depend on the number of jobs.
    for (std::size_t i = 0; i < end(standing); ++i) {
      result.verdicts.push_back(*standing.verdicts[i]);
      result.pictures.push_back(standing.pictures[i]);
    }
    return result;
  }

 private:
  // One past the last test that counts. Of 10 tests with the first failure at 3, it is 4; with no
  // failure firstFailure is 10, and the min holds it at 10.
  std::size_t end(const Standing& standing) const {
    return request_.everyTest ? request_.tests.size()
                              : std::min(request_.tests.size(), standing.firstFailure + 1);
  }

  const MatrixRequest& request_;
  std::vector<Standing> standings_;
};

}  // namespace

void judgeSubmissions(const std::vector<Submission>& submissions, const MatrixRequest& request,
                      const TemporaryFolder& scratch, const MatrixProgress& progress) {
  Scheduler scheduler(submissions.size(), request);
  std::map<pid_t, Unit> running;
  std::size_t reported = 0;
  // Whatever ends the judging early (an interruption, a row that cannot be written), no worker
  // outlives it.
  auto endWorkers = [&] {
    // All are signalled before any is waited for, so they wind up at the same time.
    for (const auto& [worker, unit] : running) kill(worker, SIGTERM);
    int status;
    for (const auto& [worker, unit] : running) waitpid(worker, &status, 0);
    running.clear();
  };
  try {
    while (reported < submissions.size()) {
      if (wasInterrupted()) throw HostFault("interrupted");
      for (std::optional<Unit> unit;
           running.size() < static_cast<std::size_t>(request.jobs) && (unit = scheduler.next());) {
        pid_t worker = fork();
        if (worker < 0)
          throw HostFault(std::string("cannot start a worker: ") + std::strerror(errno));
        if (worker == 0) beWorker(*unit, submissions[unit->submission], request, scratch);
        // Recorded before progress is told, so that if that call throws, endWorkers still reaches
        // this worker.
        running[worker] = *unit;
        scheduler.started(*unit);
        progress.started(unit->submission, unit->test);
      }
      int status;
      // Waiting without blocking lets the loop come back to the interruption check while workers
      // are busy.
      pid_t worker = waitpid(-1, &status, WNOHANG);
      if (worker <= 0) {
        timespec pause{0, WaitNanoseconds};
        nanosleep(&pause, nullptr);
        continue;
      }
      auto found = running.find(worker);
      if (found == running.end()) continue;
      Unit unit = found->second;
      // The worker has been reaped and its pid may be reused, so it leaves the map before anything
      // below can throw and have endWorkers signal it.
      running.erase(found);
      fs::path resultPath = unitFile(scratch, "result", unit);
      // A worker that was killed or exited with another status is given a fault line, which ended
      // reads like one the worker wrote.
      std::string result = fs::exists(resultPath) && WIFEXITED(status) && WEXITSTATUS(status) == 0
                               ? readWholeFile(resultPath)
                               : "fault its worker ended without a result\n";
      fs::path picture = unitFile(scratch, "picture", unit);
      if (scheduler.ended(unit, result, fs::exists(picture) ? readWholeFile(picture) : "")) {
        progress.finished(unit.submission, scheduler.result(unit.submission));
        ++reported;
      }
    }
  } catch (...) {
    endWorkers();
    throw;
  }
}
