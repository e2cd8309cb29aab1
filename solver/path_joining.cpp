#include "solver/path_joining.h"

#include <algorithm>
#include <numeric>
#include <random>

#include "solver/matching.h"

namespace {

using Path = std::vector<int>;

// Matchings found in other orders give other paths; a few are tried before the exact search is
// left to settle it.
constexpr int Attempts = 16;

class Joining {
 public:
  explicit Joining(const Digraph& graph) : graph_(graph) {}

  // The matching's paths, then its cycles, each cut before its lowest vertex.
  Paths matchingPaths(const int* order) const {
    int next[MaxDigraphSize];
    maximumMatching(graph_, order, next);
    std::uint32_t hasPrevious = 0;
    for (int v = 0; v < graph_.size; ++v)
      if (next[v] != -1) hasPrevious |= 1u << next[v];
    Paths paths;
    std::uint32_t placed = 0;
    for (int pass = 0; pass < 2; ++pass)
      for (int first = 0; first < graph_.size; ++first) {
        if ((placed >> first & 1) || (pass == 0 && (hasPrevious >> first & 1))) continue;
        paths.emplace_back();
        for (int v = first; v != -1 && !(placed >> v & 1); v = next[v]) {
          paths.back().push_back(v);
          placed |= 1u << v;
        }
      }
    return paths;
  }

  // Joins two paths at a time until no join applies or `enough` are left.
  void joinAll(Paths& paths, int enough) const {
    while (static_cast<int>(paths.size()) > enough && joinTwo(paths)) {
    }
  }

 private:
  bool edge(int from, int to) const { return graph_.out[from] >> to & 1; }
  bool closable(const Path& p) const { return p.size() >= 2 && edge(p.back(), p.front()); }

  // The vertices p can be rearranged to end at: its end; any vertex of a closable path, cut
  // after it; p[j] when p[i+1..j] can move to the end (p[i] -> p[j+1] and end -> p[i+1]).
  std::uint32_t endsOf(const Path& p) const {
    if (closable(p)) return allOf(p);
    std::uint32_t ends = 1u << p.back();
    for (std::size_t j = 1; j + 1 < p.size(); ++j)
      for (std::size_t i = 0; i < j; ++i)
        if (edge(p[i], p[j + 1]) && edge(p.back(), p[i + 1])) ends |= 1u << p[j];
    return ends;
  }

  Path endingAt(const Path& p, int u) const {
    std::size_t j = std::find(p.begin(), p.end(), u) - p.begin();
    if (j + 1 == p.size()) return p;
    Path result;
    if (closable(p)) {
      result.assign(p.begin() + j + 1, p.end());
      result.insert(result.end(), p.begin(), p.begin() + j + 1);
      return result;
    }
    std::size_t i = 0;
    while (!(edge(p[i], p[j + 1]) && edge(p.back(), p[i + 1]))) ++i;
    result.assign(p.begin(), p.begin() + i + 1);
    result.insert(result.end(), p.begin() + j + 1, p.end());
    result.insert(result.end(), p.begin() + i + 1, p.begin() + j + 1);
    return result;
  }

  // The vertices p can be rearranged to start at: its start; any vertex of a closable path;
  // p[i] when p[i..j] can move to the front (p[j] -> start and p[i-1] -> p[j+1]).
  std::uint32_t startsOf(const Path& p) const {
    if (closable(p)) return allOf(p);
    std::uint32_t starts = 1u << p.front();
    for (std::size_t i = 1; i + 1 < p.size(); ++i)
      for (std::size_t j = i; j + 1 < p.size(); ++j)
        if (edge(p[j], p.front()) && edge(p[i - 1], p[j + 1])) starts |= 1u << p[i];
    return starts;
  }

  Path startingAt(const Path& p, int v) const {
    std::size_t i = std::find(p.begin(), p.end(), v) - p.begin();
    if (i == 0) return p;
    Path result;
    if (closable(p)) {
      result.assign(p.begin() + i, p.end());
      result.insert(result.end(), p.begin(), p.begin() + i);
      return result;
    }
    std::size_t j = i;
    while (!(edge(p[j], p.front()) && edge(p[i - 1], p[j + 1]))) ++j;
    result.assign(p.begin() + i, p.begin() + j + 1);
    result.insert(result.end(), p.begin(), p.begin() + i);
    result.insert(result.end(), p.begin() + j + 1, p.end());
    return result;
  }

  static std::uint32_t allOf(const Path& p) {
    std::uint32_t all = 0;
    for (int v : p) all |= 1u << v;
    return all;
  }

  // Where q, or a closable q cut anywhere, fits between p[i] and p[i+1]: q rearranged, or empty.
  Path fitted(const Path& p, std::size_t i, const Path& q) const {
    for (std::size_t t = 0; t < q.size(); ++t) {
      // q cut before q[t]: from q[t] round to q[t-1]
      if (t > 0 && !closable(q)) break;
      int first = q[t], last = q[(t + q.size() - 1) % q.size()];
      if (!edge(p[i], first) || !edge(last, p[i + 1])) continue;
      Path result(q.begin() + t, q.end());
      result.insert(result.end(), q.begin(), q.begin() + t);
      return result;
    }
    return {};
  }

  bool joinTwo(Paths& paths) const {
    std::vector<std::uint32_t> ends, starts;
    for (const Path& p : paths) {
      ends.push_back(endsOf(p));
      starts.push_back(startsOf(p));
    }
    for (std::size_t a = 0; a < paths.size(); ++a)
      for (std::size_t b = 0; b < paths.size(); ++b) {
        if (a == b) continue;
        for (std::uint32_t rest = ends[a]; rest != 0; rest &= rest - 1) {
          int u = __builtin_ctz(rest);
          std::uint32_t heads = graph_.out[u] & starts[b];
          if (heads == 0) continue;
          Path joined = endingAt(paths[a], u);
          Path second = startingAt(paths[b], __builtin_ctz(heads));
          joined.insert(joined.end(), second.begin(), second.end());
          replace(paths, a, b, joined);
          return true;
        }
        for (std::size_t i = 0; i + 1 < paths[a].size(); ++i) {
          Path middle = fitted(paths[a], i, paths[b]);
          if (middle.empty()) continue;
          Path joined(paths[a].begin(), paths[a].begin() + i + 1);
          joined.insert(joined.end(), middle.begin(), middle.end());
          joined.insert(joined.end(), paths[a].begin() + i + 1, paths[a].end());
          replace(paths, a, b, joined);
          return true;
        }
      }
    return false;
  }

  static void replace(Paths& paths, std::size_t a, std::size_t b, Path& joined) {
    paths[a] = std::move(joined);
    paths.erase(paths.begin() + b);
  }

  const Digraph& graph_;
};

}  // namespace

Paths joinedCover(const Digraph& graph, int enough) {
  Joining joining(graph);
  int order[MaxDigraphSize];
  std::iota(order, order + graph.size, 0);
  std::mt19937 random(graph.size);
  Paths best;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    Paths paths = joining.matchingPaths(order);
    joining.joinAll(paths, enough);
    if (attempt == 0 || paths.size() < best.size()) best = std::move(paths);
    if (static_cast<int>(best.size()) <= enough) break;
    std::shuffle(order, order + graph.size, random);
  }
  return best;
}
