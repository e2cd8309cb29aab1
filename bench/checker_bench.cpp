// The checker's performance, measured as whole processes side by side with the system tools
// that do the least work on the same data: start-up against /bin/true, the blank scan behind
// the final test for extra output against `wc -l`, and token reading against `wc -w`; then a
// front end's blank scan, which counts the lines for its English messages, against check's. Runs
// alternate A B A B and each figure is the median of the paired ratios, so a drift in the
// machine's speed touches both sides alike. Then the solver's slowest graph and largest peak
// memory over the families of hard tests, over random graphs of every density and over the
// families the search for hard tests draws from. It makes its own data in a temporary folder.
//
// checker_bench [--quick] [--size MiB] [--runs N]
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/graph_families.h"
#include "solver/searched_families.h"

namespace {

// Starts the command with every standard stream on /dev/null; `traced` stops it at its exec.
pid_t start(const std::vector<std::string>& command, bool traced) {
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t child = fork();
  if (child == 0) {
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (traced) ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return child;
}

void expectRan(int status, const std::string& program) {
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) {
    fprintf(stderr, "could not run %s\n", program.c_str());
    exit(1);
  }
}

double secondsOf(const std::vector<std::string>& command) {
  auto begin = std::chrono::steady_clock::now();
  int status = 0;
  waitpid(start(command, false), &status, 0);
  expectRan(status, command[0]);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// The command's own peak resident memory. A child's ru_maxrss also counts the memory it had
// before its exec, which is this benchmark's, so the figure is read from the program itself,
// stopped just before it exits.
double peakMiBOf(const std::vector<std::string>& command) {
  pid_t child = start(command, true);
  int status = 0;
  waitpid(child, &status, 0);  // stopped at the exec
  ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT);
  double peak = -1;
  int signal = 0;
  for (;;) {
    ptrace(PTRACE_CONT, child, nullptr, signal);
    waitpid(child, &status, 0);
    if (!WIFSTOPPED(status)) break;
    signal = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      std::ifstream proc("/proc/" + std::to_string(child) + "/status");
      for (std::string line; std::getline(proc, line);)
        if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024;
    } else {
      signal = WSTOPSIG(status);
    }
  }
  expectRan(status, command[0]);
  return peak;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Comparison {
  double checkerSeconds;
  double otherSeconds;
  double ratio;
  double checkerPeakMiB;
};

Comparison compare(const std::vector<std::string>& checker, const std::vector<std::string>& other,
                   int pairs) {
  double peak = peakMiBOf(checker);  // also warms the page cache and the programs
  secondsOf(other);
  std::vector<double> a, b, ratios;
  for (int i = 0; i < pairs; ++i) {
    a.push_back(secondsOf(checker));
    b.push_back(secondsOf(other));
    ratios.push_back(a.back() / b.back());
  }
  return {median(a), median(b), median(ratios), peak};
}

class DataFile {
 public:
  explicit DataFile(const std::string& path) : file_(fopen(path.c_str(), "wb")), path_(path) {
    if (file_ == nullptr) {
      perror(path.c_str());
      exit(1);
    }
  }
  ~DataFile() { fclose(file_); }
  void write(const std::string& bytes) { fwrite(bytes.data(), 1, bytes.size(), file_); }
  // Repeats `pattern` until `bytes` more bytes are written.
  void fill(const std::string& pattern, std::size_t bytes) {
    std::string block;
    while (block.size() < (1u << 20)) block += pattern;
    for (; bytes >= block.size(); bytes -= block.size()) write(block);
    write(block.substr(0, bytes));
  }

 private:
  FILE* file_;
  std::string path_;
};

std::string fileSize(const std::string& path) {
  double mib = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  char text[32];
  snprintf(text, sizeof text, mib < 1 ? "%.0f B" : "%.0f MiB", mib < 1 ? mib * (1 << 20) : mib);
  return text;
}

void row(const char* target, const char* goal, const std::string& size, const Comparison& c) {
  printf("| %-26s | %-8s | %9s | %8.4f s | %8.4f s | %6.3f | %8.1f |\n", target, goal, size.c_str(),
         c.checkerSeconds, c.otherSeconds, c.ratio, c.checkerPeakMiB);
  fflush(stdout);
}

// Graphs as inputs for the solver, each with a name.
using Inputs = std::vector<std::pair<std::string, std::string>>;

// The solver's slowest input (the median of `runs` runs each: a run only gains from noise) and
// its largest peak memory.
void solveRow(const char* target, const std::string& solver, const Inputs& inputs, int runs) {
  double slowest = -1, peak = 0;
  std::string slowestName;
  for (const auto& [name, path] : inputs) {
    peak = std::max(peak, peakMiBOf({solver, path, "--count"}));
    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) seconds.push_back(secondsOf({solver, path, "--count"}));
    if (median(seconds) > slowest) {
      slowest = median(seconds);
      slowestName = name;
    }
  }
  printf("| %-28s | %-6s | %6zu | %8.4f s | %-32s | %8.1f |\n", target, "<= 1 s", inputs.size(),
         slowest, slowestName.c_str(), peak);
  fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t mebibytes = 1024;
  int pairs = 5;
  int startPairs = 1000;
  int solveRuns = 3;
  int randomPerDensity = 5;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--quick") == 0) {
      mebibytes = 16;
      pairs = 3;
      startPairs = 50;
      solveRuns = 1;
      randomPerDensity = 1;
    } else if (strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      mebibytes = std::strtoul(argv[++i], nullptr, 10);
    } else if (strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
      pairs = std::atoi(argv[++i]);
    } else {
      fprintf(stderr, "usage: %s [--quick] [--size MiB] [--runs N]\n", argv[0]);
      return 2;
    }
  }
  const std::string checker = std::filesystem::path(argv[0]).parent_path() / "check";
  const std::string frontEnd = std::filesystem::path(argv[0]).parent_path() / "check-polygon";
  const std::string solver = std::filesystem::path(argv[0]).parent_path() / "solve";
  char folderName[] = "/tmp/checker-bench-XXXXXX";
  if (mkdtemp(folderName) == nullptr) return 1;
  const std::string dir = folderName;
  auto path = [&](const char* name) { return dir + "/" + name; };
  const std::size_t big = mebibytes << 20;

  // Each row is printed as soon as it is measured, since a full run takes about a minute.
  printf("| %-26s | %-8s | %9s | %10s | %10s | %6s | %8s |\n", "target", "goal", "file", "checker",
         "other", "ratio", "peak MiB");
  printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(28, '-').c_str(), std::string(10, '-').c_str(),
         std::string(11, '-').c_str(), std::string(12, '-').c_str(), std::string(12, '-').c_str(),
         std::string(8, '-').c_str(), std::string(10, '-').c_str());
  fflush(stdout);

  DataFile(path("chain")).write("3\n1 2\n2 3\n");
  DataFile(path("cover")).write("1\n1 2 3\n");
  DataFile(path("one")).write("1\n");
  DataFile(path("none")).write("0\n");
  // A valid cover, then blanks for the final test for extra output to read through.
  for (auto [name, bytes] : {std::pair{"blanks-16", std::size_t{16} << 20}, {"blanks", big}}) {
    DataFile blanks(path(name));
    blanks.write("1\n1 2 3\n");
    blanks.fill("  \t \r\n      \t\r\n", bytes);
  }
  {
    // The same blanks, ended by a byte 26 that hides as much junk again: the text ends there.
    DataFile ended(path("blanks-26"));
    ended.write("1\n1 2 3\n");
    ended.fill("  \t \r\n      \t\r\n", big);
    ended.write("\x1a");
    ended.fill("junk ", big);
  }
  {
    DataFile edges(path("edges"));
    edges.write("25\n");
    std::string line;
    for (int i = 0; i < 4096; ++i)
      line += std::to_string(1 + i % 25) + " " + std::to_string(1 + (i * 7) % 25) + " ";
    edges.fill(line + "\n", big);
  }

  row("start-up vs /bin/true", "<= 0.85", fileSize(path("chain")),
      compare({checker, path("chain"), path("cover"), path("one")}, {"/bin/true"}, startPairs));
  row("blank scan vs wc -l", "<= 1.0", fileSize(path("blanks-16")),
      compare({checker, path("chain"), path("blanks-16"), path("one")},
              {"/usr/bin/wc", "-l", path("blanks-16")}, pairs));
  row("blank scan vs wc -l", "<= 1.0", fileSize(path("blanks")),
      compare({checker, path("chain"), path("blanks"), path("one")},
              {"/usr/bin/wc", "-l", path("blanks")}, pairs));
  row("byte 26 vs none", "~ 1.0", fileSize(path("blanks-26")),
      compare({checker, path("chain"), path("blanks-26"), path("one")},
              {checker, path("chain"), path("blanks"), path("one")}, pairs));
  // The graph's check fails on the tiny output; the time is the input's reading.
  row("token reading vs wc -w", "<= 0.8", fileSize(path("edges")),
      compare({checker, path("edges"), path("none"), path("none")},
              {"/usr/bin/wc", "-w", path("edges")}, pairs));
  row("front end's scan vs check", "<= 1.25", fileSize(path("blanks")),
      compare({frontEnd, path("chain"), path("blanks"), path("one")},
              {checker, path("chain"), path("blanks"), path("one")}, pairs));

  Inputs families, subsetSearch, random, searched;
  std::vector<GraphFamily> all = graphFamilies();
  for (std::size_t i = 0; i < all.size(); ++i) {
    std::string file = path("family-") + std::to_string(i);
    DataFile(file).write(inputOf(all[i], false));
    (all[i].forSubsetSearch ? subsetSearch : families).emplace_back(all[i].label, file);
  }
  for (const SearchedFamily& family : searchedFamilies())
    for (int percent : {10, 30})
      for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        std::string file = path("searched-") + std::to_string(searched.size());
        DataFile(file).write(inputText(searchedGraph(family, 25, percent, seed)));
        searched.emplace_back(std::string(family.name) + " " + std::to_string(percent) + "% seed " +
                                  std::to_string(seed),
                              file);
      }
  std::mt19937 rng(25);
  for (int percent = 2; percent <= 90; ++percent)
    for (int i = 0; i < randomPerDensity; ++i) {
      std::bernoulli_distribution edge(percent / 100.0);
      std::string text = "25\n";
      for (int a = 1; a <= 25; ++a)
        for (int b = 1; b <= 25; ++b)
          if (edge(rng)) text += std::to_string(a) + " " + std::to_string(b) + "\n";
      std::string file = path("random-") + std::to_string(random.size());
      DataFile(file).write(text);
      char name[40];
      snprintf(name, sizeof name, "density %.2f, graph %d", percent / 100.0, i + 1);
      random.emplace_back(name, file);
    }
  printf("\n| %-28s | %-6s | %6s | %10s | %-32s | %8s |\n", "solve on", "goal", "graphs", "slowest",
         "slowest graph", "peak MiB");
  printf("|%s|%s|%s|%s|%s|%s|\n", std::string(30, '-').c_str(), std::string(8, '-').c_str(),
         std::string(8, '-').c_str(), std::string(12, '-').c_str(), std::string(34, '-').c_str(),
         std::string(10, '-').c_str());
  fflush(stdout);
  solveRow("families of hard tests", solver, families, solveRuns);
  solveRow("the exact subset search", solver, subsetSearch, solveRuns);
  solveRow("random graphs, 25 vertices", solver, random, solveRuns);
  solveRow("the search's families", solver, searched, solveRuns);
  std::filesystem::remove_all(dir);
}
