// make-tests: the problem's test data, the same bytes on every machine. Call:
// make-tests EXAMPLES_DIR VALIDATE SOLVE OUTPUT_DIR. Writes OUTPUT_DIR/sample/*.in (the bundled
// examples' distinct inputs) and OUTPUT_DIR/secret/*.in, runs VALIDATE on each file as it is
// written, and makes each answer (*.ans) with SOLVE. Any fault ends the run with status 1.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/help_and_version.h"
#include "framework/started_name.h"
#include "platform/platform.h"
#include "problem/maker/maker_message.h"
#include "problem/maker/new_files.h"
#include "problem/maker/whole_files.h"

namespace fs = std::filesystem;

namespace {

// SplitMix64, so that no library's distributions decide the data.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // Uniform in 0..bound-1, without the bias of a plain remainder.
  int below(int bound) {
    std::uint64_t range = static_cast<std::uint64_t>(bound);
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do value = next();
    while (value >= limit);
    return static_cast<int>(value % range);
  }

  bool chance(int percent) { return below(100) < percent; }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
  }

 private:
  std::uint64_t state_;
};

using Edge = std::pair<int, int>;

struct Graph {
  int n = 0;
  std::vector<Edge> edges;
};

struct ProblemTest {
  std::string name;
  std::string text;
};

std::string edgeLines(const Graph& graph) {
  std::string lines;
  for (const auto& [from, to] : graph.edges)
    lines += std::to_string(from) + " " + std::to_string(to) + "\n";
  return lines;
}

std::string text(const Graph& graph) {
  return std::to_string(graph.n) + "\n" + edgeLines(graph);
}

// Vertex v becomes label[v - 1], so that a structure does not show in the numbers.
Graph relabel(Graph graph, Random& random) {
  std::vector<int> label(static_cast<std::size_t>(graph.n));
  for (int v = 1; v <= graph.n; ++v) label[static_cast<std::size_t>(v - 1)] = v;
  random.shuffle(label);
  for (auto& [from, to] : graph.edges) {
    from = label[static_cast<std::size_t>(from - 1)];
    to = label[static_cast<std::size_t>(to - 1)];
  }
  return graph;
}

Graph shuffled(Graph graph, Random& random) {
  random.shuffle(graph.edges);
  return graph;
}

void addPath(Graph& graph, int first, int last) {
  for (int v = first; v < last; ++v) graph.edges.push_back({v, v + 1});
}

void addCycle(Graph& graph, int first, int last) {
  addPath(graph, first, last);
  graph.edges.push_back({last, first});
}

void addClique(Graph& graph, int first, int last) {
  for (int from = first; from <= last; ++from)
    for (int to = first; to <= last; ++to)
      if (from != to) graph.edges.push_back({from, to});
}

// Each edge between two distinct vertices with this chance, in the order of a table.
Graph randomGraph(int n, int percent, Random& random) {
  Graph graph{n, {}};
  for (int from = 1; from <= n; ++from)
    for (int to = 1; to <= n; ++to)
      if (from != to && random.chance(percent)) graph.edges.push_back({from, to});
  return graph;
}

// Every digraph without loops on 1 to 3 vertices, once up to isomorphism: an edge set is kept
// when no relabelling of it gives a smaller bit mask.
void addSmallGraphs(std::vector<ProblemTest>& tests) {
  for (int n = 1; n <= 3; ++n) {
    std::vector<Edge> pairs;
    for (int from = 1; from <= n; ++from)
      for (int to = 1; to <= n; ++to)
        if (from != to) pairs.push_back({from, to});
    std::vector<int> order(static_cast<std::size_t>(n));
    int index = 0;
    for (unsigned mask = 0; mask < 1u << pairs.size(); ++mask) {
      for (int v = 0; v < n; ++v) order[static_cast<std::size_t>(v)] = v + 1;
      bool smallest = true;
      do {
        unsigned image = 0;
        for (std::size_t bit = 0; bit < pairs.size(); ++bit) {
          if ((mask >> bit & 1) == 0) continue;
          Edge moved = {order[static_cast<std::size_t>(pairs[bit].first - 1)],
                        order[static_cast<std::size_t>(pairs[bit].second - 1)]};
          image |= 1u << (std::find(pairs.begin(), pairs.end(), moved) - pairs.begin());
        }
        smallest = image >= mask;
      } while (smallest && std::next_permutation(order.begin(), order.end()));
      if (!smallest) continue;
      Graph graph{n, {}};
      for (std::size_t bit = 0; bit < pairs.size(); ++bit)
        if (mask >> bit & 1) graph.edges.push_back(pairs[bit]);
      tests.push_back({"small-" + std::to_string(n) + "-" + std::to_string(++index), text(graph)});
    }
  }
}

void addRandomGraphs(std::vector<ProblemTest>& tests) {
  const int percents[] = {2, 4, 6, 8, 10, 15, 25, 50, 90};
  for (int percent : percents) {
    Random random(1000 + static_cast<std::uint64_t>(percent));
    tests.push_back({"random-" + std::to_string(percent), text(randomGraph(25, percent, random))});
  }
}

// A maximum matching of out-copies to in-copies may close a cycle, which no path can: n minus
// its size is then below the answer.
void addCycles(std::vector<ProblemTest>& tests) {
  Random random(2000);
  Graph twoCycles{25, {}};
  for (int v = 1; v < 25; v += 2) addCycle(twoCycles, v, v + 1);
  tests.push_back({"cycles-of-two", text(shuffled(relabel(twoCycles, random), random))});

  Graph longCycle{25, {}};
  addCycle(longCycle, 1, 25);
  tests.push_back({"cycle-of-25", text(relabel(longCycle, random))});

  Graph disjoint{25, {}};
  for (int first = 1, length = 3; length <= 7; first += length, ++length)
    addCycle(disjoint, first, first + length - 1);
  tests.push_back({"cycles-of-3-to-7", text(shuffled(relabel(disjoint, random), random))});

  Graph triangles{25, {}};
  for (int v = 1; v < 25; v += 3) addCycle(triangles, v, v + 2);
  tests.push_back({"triangles", text(shuffled(relabel(triangles, random), random))});

  // A chain feeding a cycle: one path, if it enters the cycle and goes round.
  Graph tail{25, {}};
  addCycle(tail, 1, 10);
  addPath(tail, 11, 25);
  tail.edges.push_back({25, 1});
  tests.push_back({"chain-into-cycle", text(shuffled(relabel(tail, random), random))});

  // Both directions along a path: the matching pairs neighbours into 2-cycles.
  Graph bidirected{25, {}};
  addPath(bidirected, 1, 25);
  for (int v = 1; v < 25; ++v) bidirected.edges.push_back({v + 1, v});
  tests.push_back({"bidirected-path", text(shuffled(relabel(bidirected, random), random))});
}

// One Hamiltonian path through a random order of the vertices, among random edges.
void addPlantedPaths(std::vector<ProblemTest>& tests) {
  const int percents[] = {3, 8};
  for (int percent : percents) {
    Random random(3000 + static_cast<std::uint64_t>(percent));
    Graph graph = randomGraph(25, percent, random);
    addPath(graph, 1, 25);
    tests.push_back(
        {"hidden-path-" + std::to_string(percent), text(shuffled(relabel(graph, random), random))});
  }
  // Closed into a Hamiltonian cycle, where a perfect matching exists.
  Random random(3100);
  Graph cycle = randomGraph(25, 3, random);
  addCycle(cycle, 1, 25);
  tests.push_back({"hidden-cycle", text(shuffled(relabel(cycle, random), random))});
}

void addStars(std::vector<ProblemTest>& tests) {
  Graph out{25, {}}, in{25, {}}, both{25, {}};
  for (int v = 2; v <= 25; ++v) {
    out.edges.push_back({1, v});
    in.edges.push_back({v, 1});
    both.edges.push_back({1, v});
    both.edges.push_back({v, 1});
  }
  Random random(4000);
  tests.push_back({"star-out", text(relabel(out, random))});
  tests.push_back({"star-in", text(relabel(in, random))});
  tests.push_back({"star-both-ways", text(shuffled(relabel(both, random), random))});
}

void addCliques(std::vector<ProblemTest>& tests) {
  Random random(5000);
  Graph complete{25, {}};
  addClique(complete, 1, 25);
  tests.push_back({"complete-25", text(complete)});

  Graph withIsolated{25, {}};
  addClique(withIsolated, 1, 13);
  tests.push_back({"complete-13-and-12-isolated", text(relabel(withIsolated, random))});

  Graph two{25, {}};
  addClique(two, 1, 12);
  addClique(two, 13, 25);
  tests.push_back({"cliques-12-13", text(shuffled(relabel(two, random), random))});

  Graph five{25, {}};
  for (int first = 1; first <= 25; first += 5) addClique(five, first, first + 4);
  tests.push_back({"cliques-5x5", text(shuffled(relabel(five, random), random))});

  // Every edge from a lower to a higher vertex: no cycle, and one path.
  Graph tournament{25, {}};
  for (int from = 1; from <= 25; ++from)
    for (int to = from + 1; to <= 25; ++to) tournament.edges.push_back({from, to});
  tests.push_back({"transitive-tournament", text(shuffled(relabel(tournament, random), random))});
}

void addLoopsAndDuplicates(std::vector<ProblemTest>& tests) {
  Random random(6000);
  // A loop on every vertex and nothing else: a matching of loops covers all, no path joins two.
  Graph loops{25, {}};
  for (int v = 1; v <= 25; ++v) loops.edges.push_back({v, v});
  tests.push_back({"loops-only", text(loops)});

  Graph chain{25, {}};
  addPath(chain, 1, 25);
  for (int v = 1; v <= 25; v += 2) chain.edges.push_back({v, v});
  tests.push_back({"chain-with-loops", text(shuffled(relabel(chain, random), random))});

  Graph repeated = randomGraph(25, 6, random);
  std::vector<Edge> edges = repeated.edges;
  for (const Edge& edge : edges) {
    repeated.edges.push_back(edge);
    if (random.chance(30)) repeated.edges.push_back({edge.first, edge.first});
  }
  tests.push_back({"duplicates-and-loops", text(shuffled(repeated, random))});
}

void addUnorderedVertices(std::vector<ProblemTest>& tests) {
  // The path 25 -> 24 -> ... -> 1, its edges from the last to the first.
  Graph descending{25, {}};
  for (int v = 2; v <= 25; ++v) descending.edges.push_back({v, v - 1});
  std::reverse(descending.edges.begin(), descending.edges.end());
  tests.push_back({"descending-path", text(descending)});

  Random random(7000);
  Graph graph = randomGraph(25, 12, random);
  std::sort(graph.edges.begin(), graph.edges.end(),
            [](const Edge& a, const Edge& b) { return a.second > b.second; });
  tests.push_back({"edges-by-target-descending", text(graph)});
}

// The input of at least 1 MiB: one graph's edges listed again and again.
void addLargeInput(std::vector<ProblemTest>& tests) {
  Random random(8000);
  Graph graph = randomGraph(25, 20, random);
  addPath(graph, 1, 25);
  graph = shuffled(relabel(graph, random), random);
  std::string edges = edgeLines(graph);
  std::string input = "25\n";
  while (input.size() < 1024 * 1024) input += edges;
  tests.push_back({"large-repeated-edges", input});
}

// The distinct inputs among the examples, in the order of their folders' names.
std::vector<ProblemTest> samples(const fs::path& examples) {
  std::vector<fs::path> folders;
  std::error_code error;
  for (fs::directory_iterator entry(examples, error), end; !error && entry != end;
       entry.increment(error))
    if (entry->is_directory()) folders.push_back(entry->path());
  if (error) fail("cannot read " + shown(examples) + ": " + error.message());
  std::sort(folders.begin(), folders.end());
  std::vector<ProblemTest> tests;
  for (const fs::path& folder : folders) {
    std::optional<std::string> input = readWholeFile(folder / "input");
    if (!input) fail("cannot read " + shown(folder / "input"));
    bool seen = std::any_of(tests.begin(), tests.end(),
                            [&](const ProblemTest& test) { return test.text == *input; });
    if (!seen) tests.push_back({"", *input});
  }
  return tests;
}

std::vector<ProblemTest> secretTests() {
  std::vector<ProblemTest> tests;
  addSmallGraphs(tests);  // n = 1 without edges is the first of these
  tests.push_back({"empty-25", "25\n"});
  addRandomGraphs(tests);
  addCycles(tests);
  addPlantedPaths(tests);
  addStars(tests);
  addCliques(tests);
  addLoopsAndDuplicates(tests);
  addUnorderedVertices(tests);
  addLargeInput(tests);
  return tests;
}

void writeTest(const fs::path& folder, int number, const ProblemTest& test,
               const std::string& validate, const std::string& solve) {
  std::string base(number < 10 ? 1 : 0, '0');
  base += std::to_string(number);
  if (!test.name.empty()) base += "-" + test.name;
  fs::path input = folder / (base + ".in");
  fs::path answer = folder / (base + ".ans");
  writeNewFile(input, test.text);
  if (std::system((shellWord(validate) + " " + shellWord(input)).c_str()) != 0)
    fail(shown(input) + " is not a valid test");
  if (std::system(
          (shellWord(solve) + " " + shellWord(input) + " > " + shellWord(answer)).c_str()) != 0)
    fail("no answer for " + shown(input));
}

}  // namespace

// Written last, so that a folder holding it is whole and make-tests' own to replace.
const char Stamp[] = ".made-by-make-tests";
const char StampText[] = "make-tests wrote this folder and replaces it whole on its next run.\n";

// The output folder is replaced whole: only a missing or empty folder, or make-tests' own.
void refuseForeignFolder(const fs::path& output) {
  fs::file_status status = fs::symlink_status(output);
  if (!fs::exists(status)) return;
  if (fs::is_directory(status) && (fs::is_empty(output) || fs::exists(output / Stamp))) return;
  fail(shown(output) + " holds what make-tests did not write, so it is left as it is");
}

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Usage[] =
    " EXAMPLES_DIR VALIDATE SOLVE OUTPUT_DIR\n"
    "Writes the path cover problem's tests into OUTPUT_DIR/sample/ and OUTPUT_DIR/secret/, each\n"
    "checked by VALIDATE as it is written, with its answer made by SOLVE.\n";

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  if (argc != 5) {
    std::string usage = "usage: " + startedName() + Usage;
    platform::writeStandardError(usage.data(), usage.size());
    platform::endProcess(2);
  }
  try {
    fs::path output = argv[4];
    std::vector<ProblemTest> sample = samples(argv[1]);
    std::vector<ProblemTest> secret = secretTests();
    std::set<std::string> inputs;
    for (const std::vector<ProblemTest>* group : {&sample, &secret})
      for (const ProblemTest& test : *group)
        if (!inputs.insert(test.text).second)
          fail("the input of test " + test.name + " is a repeat");

    refuseForeignFolder(output);
    if (output.has_parent_path()) fs::create_directories(output.parent_path());
    fs::path partial = partialFolderFor(output);
    int number = 0;
    for (const ProblemTest& test : sample)
      writeTest(partial / "sample", ++number, test, argv[2], argv[3]);
    number = 0;
    for (const ProblemTest& test : secret)
      writeTest(partial / "secret", ++number, test, argv[2], argv[3]);
    writeNewFile(partial / Stamp, StampText);
    putInPlace(partial, output);
  } catch (const fs::filesystem_error& e) {
    failOn(e);
  }
  platform::endProcess(0);
}
