// Random graphs against the real programs: a minimum path cover found here on its own, the
// verdict on it for the right, a larger and a smaller jury's count, and the verdict on broken
// copies of it, each expected verdict worked out by reading the output the way the rules do;
// and the solver on the same graphs and on structured families of known optimum, its covers
// judged by the checker.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "solver/graph_families.h"
#include "solver/searched_families.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace {

using Path = std::vector<int>;
using Cover = std::vector<Path>;

// The largest graph with cycles whose least cover is found by trying every vertex set.
constexpr int ExhaustiveLimit = 16;

struct Graph {
  std::string label;
  int n = 0;
  bool acyclic = false;
  std::vector<std::vector<bool>> edge;  // edge[a][b] for a -> b, vertices from 1
  std::string input;
};

struct Verdict {
  int status;
  std::string console;
};

Verdict accepted() {
  return {0, "ok  \r\n"};
}
Verdict wrong(const std::string& comment) {
  return {1, "WA Неверный ответ " + comment + " \r\n"};
}
Verdict failure(const std::string& comment) {
  return {5, "ОШИБКА " + comment + " \r\n"};
}

std::string number(int value) {
  return std::to_string(value);
}

// Acyclic graphs draw their edges along a hidden order of the vertices, so that the numbers
// themselves give no order; loops never lie on a path, so they keep a graph acyclic here.
Graph randomGraph(std::mt19937& rng, int n, double density, bool acyclic, bool loopsAndRepeats) {
  Graph g;
  g.n = n;
  g.acyclic = acyclic;
  g.edge.assign(n + 1, std::vector<bool>(n + 1, false));
  std::vector<int> rank(n + 1);
  for (int v = 0; v <= n; ++v) rank[v] = v;
  std::shuffle(rank.begin() + 1, rank.end(), rng);
  std::bernoulli_distribution present(density);
  std::bernoulli_distribution repeated(0.2);
  std::vector<std::pair<int, int>> listed;
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) {
      if (a == b ? !loopsAndRepeats : acyclic && rank[a] > rank[b]) continue;
      if (!present(rng)) continue;
      g.edge[a][b] = true;
      listed.emplace_back(a, b);
      if (loopsAndRepeats && repeated(rng)) listed.emplace_back(a, b);
    }
  // The order of the edges in the file must not matter.
  std::shuffle(listed.begin(), listed.end(), rng);
  g.input = number(n) + "\n";
  for (auto [a, b] : listed) g.input += number(a) + " " + number(b) + "\n";
  g.label = std::string(acyclic ? "acyclic" : "with cycles") + " n=" + number(n) +
            " density=" + number(static_cast<int>(density * 100)) + "%" +
            (loopsAndRepeats ? " with loops and repeated edges" : "");
  return g;
}

// A few hundred graphs: every size, from no edges to all of them. Graphs with cycles stay small
// enough for an exhaustive search.
const std::vector<Graph>& graphs() {
  static const std::vector<Graph> all = [] {
    const double densities[] = {0.0, 0.05, 0.15, 0.3, 0.6, 1.0};
    std::mt19937 rng(20240611);
    std::vector<Graph> made;
    for (int round = 0; round < 12; ++round) {
      for (int n = 1; n <= 25; ++n)
        made.push_back(randomGraph(rng, n, densities[round % 6], true, round >= 6));
      // Half as many with cycles, each density once, loops on every other one.
      if (round < 6)
        for (int n = 1; n <= ExhaustiveLimit; ++n)
          made.push_back(randomGraph(rng, n, densities[round], false, round % 2 == 1));
    }
    return made;
  }();
  return all;
}

// Kuhn's augmenting path from the out-copy of u; matchedFrom[v] is the out-copy matched to v.
bool augment(const std::vector<std::vector<int>>& successors, int u, std::vector<int>& matchedFrom,
             std::vector<bool>& tried) {
  for (int v : successors[u]) {
    if (tried[v]) continue;
    tried[v] = true;
    if (matchedFrom[v] == 0 || augment(successors, matchedFrom[v], matchedFrom, tried)) {
      matchedFrom[v] = u;
      return true;
    }
  }
  return false;
}

// On an acyclic graph each matched pair u -> v joins two paths, so n minus a maximum matching
// paths remain. The shuffles give different optimal covers from one graph to the next.
Cover matchingCover(const Graph& g, std::mt19937& rng) {
  std::vector<std::vector<int>> successors(g.n + 1);
  for (int u = 1; u <= g.n; ++u) {
    for (int v = 1; v <= g.n; ++v)
      if (u != v && g.edge[u][v]) successors[u].push_back(v);
    std::shuffle(successors[u].begin(), successors[u].end(), rng);
  }
  std::vector<int> order;
  for (int u = 1; u <= g.n; ++u) order.push_back(u);
  std::shuffle(order.begin(), order.end(), rng);
  std::vector<int> matchedFrom(g.n + 1, 0);
  for (int u : order) {
    std::vector<bool> tried(g.n + 1, false);
    augment(successors, u, matchedFrom, tried);
  }
  std::vector<int> next(g.n + 1, 0);
  for (int v = 1; v <= g.n; ++v)
    if (matchedFrom[v] != 0) next[matchedFrom[v]] = v;
  Cover cover;
  for (int start = 1; start <= g.n; ++start) {
    if (matchedFrom[start] != 0) continue;
    Path path;
    for (int v = start; v != 0; v = next[v]) path.push_back(v);
    cover.push_back(path);
  }
  return cover;
}

// With cycles a matching may close a cycle rather than join paths, so there the least cover is
// searched for: fewest[set][v] is the least count of paths covering the set, the last ending at
// v, and from[set][v] the vertex before v (on the same path, or ending the path before).
Cover exhaustiveCover(const Graph& g) {
  const int n = g.n;
  const std::size_t sets = std::size_t(1) << n;
  const std::int8_t Unreached = INT8_MAX, NoneBefore = -1, NewPath = 32;
  std::vector<std::int8_t> fewest(sets * n, Unreached), from(sets * n, NoneBefore);
  for (int u = 0; u < n; ++u) fewest[(std::size_t(1) << u) * n + u] = 1;
  for (std::size_t set = 1; set < sets; ++set)
    for (int v = 0; v < n; ++v) {
      std::int8_t count = fewest[set * n + v];
      if (count == Unreached) continue;
      for (int u = 0; u < n; ++u) {
        if (set >> u & 1) continue;
        bool along = g.edge[v + 1][u + 1];
        std::size_t to = (set | std::size_t(1) << u) * n + u;
        if (count + !along < fewest[to]) {
          fewest[to] = static_cast<std::int8_t>(count + !along);
          from[to] = static_cast<std::int8_t>(along ? v : v + NewPath);
        }
      }
    }
  std::size_t set = sets - 1;
  int v = 0;
  for (int u = 1; u < n; ++u)
    if (fewest[set * n + u] < fewest[set * n + v]) v = u;
  Cover reversed(1);
  for (;;) {
    reversed.back().push_back(v + 1);
    std::int8_t before = from[set * n + v];
    set ^= std::size_t(1) << v;
    if (before == NoneBefore) break;
    if (before >= NewPath) reversed.emplace_back();
    v = before % NewPath;
  }
  Cover cover;
  for (auto path = reversed.rbegin(); path != reversed.rend(); ++path)
    cover.emplace_back(path->rbegin(), path->rend());
  return cover;
}

// Paths in any order, so the lowest uncovered vertex and the first fault can lie anywhere.
Cover minimumCover(const Graph& g, std::mt19937& rng) {
  Cover cover = g.acyclic ? matchingCover(g, rng) : exhaustiveCover(g);
  std::shuffle(cover.begin(), cover.end(), rng);
  return cover;
}

std::string render(const Cover& cover) {
  std::string text = number(static_cast<int>(cover.size())) + "\n";
  for (const Path& path : cover) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) text += ' ';
      text += number(path[i]);
    }
    text += '\n';
  }
  return text;
}

// The rules, in reading order: per vertex a repeat before the step into it, then coverage, then
// the count against the jury's. The cover's vertices are all within 1..n.
Verdict judge(const Graph& g, const Cover& cover, int jury) {
  std::vector<bool> seen(g.n + 1, false);
  for (const Path& path : cover) {
    int previous = 0;
    for (int v : path) {
      if (seen[v]) return wrong("вершина " + number(v) + " принадлевит нескольким путям");
      seen[v] = true;
      bool step = previous == 0 ? v >= 1 && v <= g.n : g.edge[previous][v];
      if (!step) return wrong("ребра (" + number(previous) + "," + number(v) + ") не существует");
      previous = v;
    }
  }
  for (int v = 1; v <= g.n; ++v)
    if (!seen[v]) return wrong("через вершину " + number(v) + " не проходит ни одного пути");
  int k = static_cast<int>(cover.size());
  if (k == jury) return accepted();
  if (k > jury) return wrong("решение не оптимальное " + number(k) + ">" + number(jury));
  return failure("решение больше ответа  " + number(k) + "<" + number(jury));
}

ProcessRun runCheck(const TempDir& dir, const std::string& output, int jury) {
  return runChecker(
      {dir.path("input"), dir.write("output", output), dir.write("answer", number(jury) + "\n")});
}

template <typename T>
T pick(std::mt19937& rng, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

// Runs body on every graph, with its input written to a folder and a minimum cover of it.
void forEachCoveredGraph(
    unsigned seed,
    const std::function<void(const Graph&, const TempDir&, const Cover&, std::mt19937&)>& body) {
  std::mt19937 rng(seed);
  for (std::size_t i = 0; i < graphs().size(); ++i) {
    const Graph& g = graphs()[i];
    SCOPED_TRACE("graph " + number(static_cast<int>(i)) + ": " + g.label + "\n" + g.input);
    TempDir dir;
    dir.write("input", g.input);
    body(g, dir, minimumCover(g, rng), rng);
  }
}

TEST(PathCoverProperty, TheJurysCountDecidesTheVerdictOnAnOptimalCover) {
  struct Answer {
    const char* label;
    int offset;
    std::function<Verdict(int k)> expected;
  };
  const Answer answers[] = {
      {"the jury's count", 0, [](int) { return accepted(); }},
      {"one above the jury's count", -1,
       [](int k) { return wrong("решение не оптимальное " + number(k) + ">" + number(k - 1)); }},
      {"one below the jury's count", +1,
       [](int k) { return failure("решение больше ответа  " + number(k) + "<" + number(k + 1)); }},
  };
  forEachCoveredGraph(7, [&](const Graph&, const TempDir& dir, const Cover& cover, std::mt19937&) {
    int k = static_cast<int>(cover.size());
    std::string output = render(cover);
    SCOPED_TRACE("output:\n" + output);
    for (const Answer& a : answers) {
      SCOPED_TRACE(a.label);
      Verdict expected = a.expected(k);
      ProcessRun run = runCheck(dir, output, k + a.offset);
      EXPECT_EQ(run.exitStatus, expected.status);
      EXPECT_EQ(run.standardError, expected.console);
      EXPECT_EQ(run.standardOutput, "");
    }
  });
}

using Mutation = std::function<std::optional<Cover>(const Graph&, Cover, std::mt19937&)>;

// Drops the first or last vertex of a path, or a whole one-vertex path with its count.
std::optional<Cover> dropVertex(const Graph&, Cover cover, std::mt19937& rng) {
  if (cover.empty()) return std::nullopt;
  std::size_t p = std::uniform_int_distribution<std::size_t>(0, cover.size() - 1)(rng);
  Path& path = cover[p];
  if (path.size() == 1)
    cover.erase(cover.begin() + p);
  else if (std::bernoulli_distribution(0.5)(rng))
    path.pop_back();
  else
    path.erase(path.begin());
  return cover;
}

// Drops a whole path with its count: several vertices uncovered at once, the lowest reported.
std::optional<Cover> dropPath(const Graph&, Cover cover, std::mt19937& rng) {
  if (cover.empty()) return std::nullopt;
  cover.erase(cover.begin() + std::uniform_int_distribution<std::size_t>(0, cover.size() - 1)(rng));
  return cover;
}

// Puts a vertex already read back into the output; where possible no edge leads to the copy,
// so only the order of the two tests decides which one is reported.
std::optional<Cover> repeatVertex(const Graph& g, Cover cover, std::mt19937& rng) {
  struct Place {
    std::size_t path, index;
    int vertex;
  };
  std::vector<Place> anyStep, noEdge;
  std::vector<int> read;
  for (std::size_t p = 0; p < cover.size(); ++p)
    for (std::size_t i = 0; i <= cover[p].size(); ++i) {
      for (int w : read) {
        anyStep.push_back({p, i, w});
        if (i > 0 && !g.edge[cover[p][i - 1]][w]) noEdge.push_back({p, i, w});
      }
      if (i < cover[p].size()) read.push_back(cover[p][i]);
    }
  if (anyStep.empty()) return std::nullopt;
  Place at = pick(rng, noEdge.empty() ? anyStep : noEdge);
  cover[at.path].insert(cover[at.path].begin() + at.index, at.vertex);
  return cover;
}

// Swaps two neighbours of a path whose reversed step is not an edge.
std::optional<Cover> swapNeighbours(const Graph& g, Cover cover, std::mt19937& rng) {
  std::vector<std::pair<std::size_t, std::size_t>> places;
  for (std::size_t p = 0; p < cover.size(); ++p)
    for (std::size_t i = 0; i + 1 < cover[p].size(); ++i)
      if (!g.edge[cover[p][i + 1]][cover[p][i]]) places.emplace_back(p, i);
  if (places.empty()) return std::nullopt;
  auto [p, i] = pick(rng, places);
  std::swap(cover[p][i], cover[p][i + 1]);
  return cover;
}

// Cuts a path in two: still a cover, one path too many.
std::optional<Cover> splitPath(const Graph&, Cover cover, std::mt19937& rng) {
  std::vector<std::size_t> long_;
  for (std::size_t p = 0; p < cover.size(); ++p)
    if (cover[p].size() >= 2) long_.push_back(p);
  if (long_.empty()) return std::nullopt;
  std::size_t p = pick(rng, long_);
  std::size_t cut = std::uniform_int_distribution<std::size_t>(1, cover[p].size() - 1)(rng);
  Path tail(cover[p].begin() + cut, cover[p].end());
  cover[p].resize(cut);
  cover.insert(cover.begin() + p + 1, tail);
  return cover;
}

// Appends one path to another: with an optimal cover the join cannot be an edge.
std::optional<Cover> joinPaths(const Graph&, Cover cover, std::mt19937& rng) {
  if (cover.size() < 2) return std::nullopt;
  std::uniform_int_distribution<std::size_t> any(0, cover.size() - 1);
  std::size_t a = any(rng), b = any(rng);
  while (b == a) b = any(rng);
  cover[a].insert(cover[a].end(), cover[b].begin(), cover[b].end());
  cover.erase(cover.begin() + b);
  return cover;
}

TEST(PathCoverProperty, ABrokenCoverIsRejectedAtItsFirstFault) {
  struct Case {
    const char* label;
    Mutation mutate;
    std::string fault;  // the comment the rules must give, so the mutation is the fault meant
  };
  const Case cases[] = {
      {"a dropped vertex", dropVertex, "не проходит ни одного пути"},
      {"a dropped path", dropPath, "не проходит ни одного пути"},
      {"a repeated vertex", repeatVertex, "принадлевит нескольким путям"},
      {"swapped neighbours", swapNeighbours, "не существует"},
      {"a split path", splitPath, "решение не оптимальное"},
      {"joined paths", joinPaths, "не существует"},
  };
  std::vector<int> applied(std::size(cases), 0);
  forEachCoveredGraph(
      11, [&](const Graph& g, const TempDir& dir, const Cover& cover, std::mt19937& rng) {
        int k = static_cast<int>(cover.size());
        for (std::size_t c = 0; c < std::size(cases); ++c) {
          std::optional<Cover> broken = cases[c].mutate(g, cover, rng);
          if (!broken) continue;
          ++applied[c];
          std::string output = render(*broken);
          SCOPED_TRACE(std::string(cases[c].label) + ", output:\n" + output);
          Verdict expected = judge(g, *broken, k);
          EXPECT_NE(expected.console.find(cases[c].fault), std::string::npos) << expected.console;
          ProcessRun run = runCheck(dir, output, k);
          EXPECT_EQ(run.exitStatus, expected.status);
          EXPECT_EQ(run.standardError, expected.console);
          EXPECT_EQ(run.standardOutput, "");
        }
      });
  // Every kind of fault must have been tried on a good share of the graphs.
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    SCOPED_TRACE(cases[c].label);
    EXPECT_GE(applied[c], 60);
  }
}

ProcessRun runSolve(const TempDir& dir, const char* option = nullptr) {
  std::vector<std::string> argv = {"solve", dir.path("input")};
  if (option != nullptr) argv.push_back(option);
  return runProcess(std::string(PROGRAMS_DIR) + "/solve", argv);
}

TEST(SolveProperty, ItsCountIsTheLeastCoverFoundHere) {
  forEachCoveredGraph(13, [&](const Graph&, const TempDir& dir, const Cover& cover, std::mt19937&) {
    ProcessRun run = runSolve(dir, "--count");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput, number(static_cast<int>(cover.size())) + "\n");
  });
}

TEST(SolveProperty, EveryFamilyGetsItsKnownOptimumAndACoverTheCheckerAccepts) {
  for (const GraphFamily& f : graphFamilies()) {
    SCOPED_TRACE(f.label);
    for (bool noise : {false, true}) {
      SCOPED_TRACE(noise ? "with repeated edges and loops" : "as listed");
      TempDir dir;
      dir.write("input", inputOf(f, noise));
      ProcessRun counted = runSolve(dir, "--count");
      EXPECT_EQ(counted.exitStatus, 0);
      EXPECT_EQ(counted.standardOutput, number(f.optimum) + "\n");
      ProcessRun solved = runSolve(dir);
      EXPECT_EQ(solved.exitStatus, 0);
      ProcessRun checked = runCheck(dir, solved.standardOutput, f.optimum);
      EXPECT_EQ(checked.exitStatus, 0);
      EXPECT_EQ(checked.standardError, "ok  \r\n");
    }
  }
}

// The searched families that plant a path through every vertex: one path, however many edges
// hide it.
TEST(SolveProperty, APlantedPathThroughEveryVertexIsFound) {
  int planted = 0;
  for (const SearchedFamily& family : searchedFamilies()) {
    if (family.plantedPaths != 1) continue;
    ++planted;
    for (int percent : {5, 20, 50})
      for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(std::string(family.name) + " " + number(percent) + "% seed " +
                     std::to_string(seed));
        TempDir dir;
        dir.write("input", inputText(searchedGraph(family, 25, percent, seed)));
        ProcessRun solved = runSolve(dir);
        EXPECT_EQ(solved.standardOutput.substr(0, 2), "1\n");
        ProcessRun checked = runCheck(dir, solved.standardOutput, 1);
        EXPECT_EQ(checked.exitStatus, 0) << checked.standardError;
      }
  }
  EXPECT_GE(planted, 2);
}

}  // namespace
