// A worker tells the judge which test it begins on a shared pipe (lines shorter than PIPE_BUF,
// so never mixed) and leaves its result in a file of the judge's temporary folder: one line per
// test, "VERDICT CPU_MICROSECONDS PEAK_KIB MESSAGE", or "fault WHAT", and each picture as
// picture-SUBMISSION-TEST.svg.
#include "judge/submission_workers.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "host/child_process.h"
#include "host/fault.h"
#include "host/whole_file.h"
#include "judge/solution_program.h"

namespace fs = std::filesystem;

namespace {

// How long the judge waits for news from a worker before it looks at them again.
constexpr int PollMilliseconds = 20;

fs::path resultFile(const TemporaryFolder& scratch, std::size_t submission) {
  return scratch.file(("result-" + std::to_string(submission)).c_str());
}

fs::path pictureFile(const TemporaryFolder& scratch, std::size_t submission, std::size_t test) {
  return scratch.file(
      ("picture-" + std::to_string(submission) + "-" + std::to_string(test) + ".svg").c_str());
}

void tell(int pipe, std::size_t submission, int test) {
  std::string line = std::to_string(submission) + " " + std::to_string(test) + "\n";
  ssize_t written = write(pipe, line.data(), line.size());
  static_cast<void>(written);  // the news is for a progress line only
}

// draw's picture of the output just rejected; none where draw fails.
void drawPicture(const MatrixRequest& request, const StagedTest& test, const fs::path& output,
                 const fs::path& picture) {
  ChildCommand command;
  command.program = request.locations.draw.string();
  command.arguments = {"draw", test.input.string(), output.string(), test.answer.string(),
                       "-o",   picture.string()};
  if (!exitsCleanly(command)) fs::remove(picture);
}

void judgeInWorker(const Submission& submission, std::size_t index, const MatrixRequest& request,
                   const TemporaryFolder& judgeScratch, int pipe, std::FILE* result) {
  TemporaryFolder scratch("judge");
  tell(pipe, index, -1);
  fs::path program = solutionProgram(submission.file, scratch);
  for (std::size_t i = 0; i < request.tests.size(); ++i) {
    tell(pipe, index, static_cast<int>(i));
    TestVerdict verdict =
        judgeOnTest(program, request.tests[i], request.locations, request.limits, scratch);
    if (request.pictures && outputRejected(verdict.outcome))
      drawPicture(request, request.tests[i], scratch.file("output"),
                  pictureFile(judgeScratch, index, i));
    std::fprintf(result, "%s %ld %ld %s\n", shortName(verdict.outcome),
                 static_cast<long>(verdict.cpuSeconds * 1e6 + 0.5), verdict.peakMemoryKiB,
                 verdict.message.c_str());
    if (verdict.outcome != Outcome::Accepted && !request.everyTest) break;
  }
}

[[noreturn]] void beWorker(const Submission& submission, std::size_t index,
                           const MatrixRequest& request, const TemporaryFolder& scratch, int pipe) {
  reapOrphans();
  std::FILE* result = std::fopen(resultFile(scratch, index).c_str(), "w");
  if (result == nullptr) _exit(1);
  int status = 0;
  try {
    judgeInWorker(submission, index, request, scratch, pipe, result);
  } catch (const std::exception& error) {
    std::fprintf(result, "fault %s\n", faultLine(error).c_str());
    status = wasInterrupted() ? 2 : 1;
  }
  status = std::fclose(result) == 0 ? status : 1;
  _exit(status);
}

std::optional<Outcome> outcomeNamed(const std::string& name) {
  for (Outcome outcome :
       {Outcome::Accepted, Outcome::WrongAnswer, Outcome::PresentationError, Outcome::TimeLimit,
        Outcome::MemoryLimit, Outcome::OutputLimit, Outcome::RunTimeError, Outcome::JudgeError})
    if (name == shortName(outcome)) return outcome;
  return std::nullopt;
}

SubmissionResult readResult(const TemporaryFolder& scratch, std::size_t index, int status) {
  SubmissionResult result;
  std::istringstream lines(readWholeFile(resultFile(scratch, index)));
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string verdict;
    long cpu = 0, kib = 0;
    words >> verdict;
    if (verdict == "fault") {
      result.fault = line.substr(std::min(line.size(), verdict.size() + 1));
      continue;
    }
    std::optional<Outcome> outcome = outcomeNamed(verdict);
    if (!outcome || !(words >> cpu >> kib)) {
      result.fault = "the worker's result is unreadable";
      break;
    }
    std::string message;
    std::getline(words >> std::ws, message);
    fs::path picture = pictureFile(scratch, index, result.verdicts.size());
    result.pictures.push_back(fs::exists(picture) ? readWholeFile(picture) : "");
    result.verdicts.push_back({*outcome, static_cast<double>(cpu) / 1e6, kib, message});
  }
  if (result.fault.empty() && !(WIFEXITED(status) && WEXITSTATUS(status) == 0))
    result.fault = "its worker ended without a result";
  return result;
}

}  // namespace

void judgeSubmissions(const std::vector<Submission>& submissions, const MatrixRequest& request,
                      const TemporaryFolder& scratch, const MatrixProgress& progress) {
  int news[2];
  if (pipe2(news, O_CLOEXEC) != 0)
    throw HostFault(std::string("cannot make a pipe: ") + std::strerror(errno));
  std::map<pid_t, std::size_t> running;
  // Whatever ends the judging early (an interruption, a row that cannot be written), no worker
  // outlives it.
  auto endWorkers = [&] {
    for (const auto& [worker, index] : running) kill(worker, SIGTERM);
    int status;
    for (const auto& [worker, index] : running) waitpid(worker, &status, 0);
    running.clear();
    close(news[0]);
    close(news[1]);
  };
  try {
    std::size_t next = 0;
    std::string pending;
    while (next < submissions.size() || !running.empty()) {
      if (wasInterrupted()) throw HostFault("interrupted");
      while (next < submissions.size() && running.size() < static_cast<std::size_t>(request.jobs)) {
        pid_t worker = fork();
        if (worker < 0)
          throw HostFault(std::string("cannot start a worker: ") + std::strerror(errno));
        if (worker == 0) {
          close(news[0]);
          beWorker(submissions[next], next, request, scratch, news[1]);
        }
        running[worker] = next++;
      }
      pollfd readable{news[0], POLLIN, 0};
      if (poll(&readable, 1, PollMilliseconds) > 0) {
        char block[4096];
        ssize_t count = read(news[0], block, sizeof block);
        if (count > 0) pending.append(block, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
          std::size_t submission = 0;
          int test = 0;
          if (std::sscanf(pending.substr(0, end).c_str(), "%zu %d", &submission, &test) == 2 &&
              submission < submissions.size())
            progress.started(submission, test);
          pending.erase(0, end + 1);
        }
      }
      int status;
      for (pid_t worker; (worker = waitpid(-1, &status, WNOHANG)) > 0;) {
        auto found = running.find(worker);
        if (found == running.end()) continue;
        std::size_t index = found->second;
        running.erase(found);
        if (wasInterrupted()) throw HostFault("interrupted");
        progress.finished(index, readResult(scratch, index, status));
      }
    }
  } catch (...) {
    endWorkers();
    throw;
  }
  endWorkers();
}
