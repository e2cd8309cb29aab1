// The fewest vertex-disjoint paths that cover a directed graph of at most 25 vertices. A path
// never leaves its weakly connected component, so each component is solved apart: a search over
// each vertex's successor that keeps the chosen edges a set of paths, pruned by a maximum
// matching of the vertices still to decide. A component of s vertices needs at least one path,
// so s - 1 edges end its search at once.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int n;
unsigned out[26];  // bit w of out[v]: an edge from v to w, loops left out

int succ[26], pred[26];  // 0 when there is none
int pathStart[26];       // for the last vertex of a path, its first
int pathEnd[26];         // for the first vertex of a path, its last

std::vector<int> component;
int bestEdges;
int bestSucc[26];

// Kuhn's augmenting paths from each undecided vertex to a vertex without a predecessor.
bool augment(int v, unsigned free, unsigned& seen, int* matchOf, int* partner) {
  for (unsigned rest = out[v] & free & ~seen; rest != 0; rest &= rest - 1) {
    int w = __builtin_ctz(rest);
    seen |= 1u << w;
    if (matchOf[w] == 0 || augment(matchOf[w], free, seen, matchOf, partner)) {
      matchOf[w] = v;
      partner[v] = w;
      return true;
    }
  }
  return false;
}

int matching(std::size_t from, int* partner) {
  unsigned free = 0;
  for (int v : component)
    if (pred[v] == 0) free |= 1u << v;
  int matchOf[26] = {};
  int size = 0;
  for (std::size_t i = from; i < component.size(); ++i) {
    unsigned seen = 0;
    partner[component[i]] = 0;
    if (augment(component[i], free, seen, matchOf, partner)) ++size;
  }
  return size;
}

void search(std::size_t index, int edges) {
  int most = static_cast<int>(component.size()) - 1;
  if (bestEdges == most) return;
  if (index == component.size()) {
    if (edges > bestEdges) {
      bestEdges = edges;
      for (int v : component) bestSucc[v] = succ[v];
    }
    return;
  }
  int partner[26];
  if (std::min(most, edges + matching(index, partner)) <= bestEdges) return;

  int v = component[index];
  std::vector<int> choices;
  if (partner[v] != 0) choices.push_back(partner[v]);
  for (int w = 1; w <= n; ++w)
    if ((out[v] >> w & 1) && w != partner[v]) choices.push_back(w);
  for (int w : choices) {
    // v ends its path; w must start one, and not the same one.
    int first = pathStart[v];
    if (pred[w] != 0 || first == w) continue;
    int last = pathEnd[w];
    succ[v] = w;
    pred[w] = v;
    pathEnd[first] = last;
    pathStart[last] = first;
    search(index + 1, edges + 1);
    pathEnd[first] = v;
    pathStart[last] = w;
    succ[v] = 0;
    pred[w] = 0;
  }
  search(index + 1, edges);
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  unsigned linked[26] = {};
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) {
    if (a == b) continue;
    out[a] |= 1u << b;
    linked[a] |= 1u << b;
    linked[b] |= 1u << a;
  }
  for (int v = 1; v <= n; ++v) pathStart[v] = pathEnd[v] = v;

  bool placed[26] = {};
  for (int root = 1; root <= n; ++root) {
    if (placed[root]) continue;
    component.assign(1, root);
    placed[root] = true;
    for (std::size_t i = 0; i < component.size(); ++i)
      for (int w = 1; w <= n; ++w)
        if ((linked[component[i]] >> w & 1) && !placed[w]) {
          placed[w] = true;
          component.push_back(w);
        }
    bestEdges = -1;
    search(0, 0);
    for (int v : component) {
      succ[v] = bestSucc[v];
      if (succ[v] != 0) pred[succ[v]] = v;
    }
  }

  std::vector<std::vector<int>> paths;
  for (int v = 1; v <= n; ++v) {
    if (pred[v] != 0) continue;
    paths.emplace_back();
    for (int w = v; w != 0; w = succ[w]) paths.back().push_back(w);
  }
  std::printf("%zu\n", paths.size());
  for (const std::vector<int>& path : paths)
    for (std::size_t i = 0; i < path.size(); ++i)
      std::printf("%d%c", path[i], i + 1 < path.size() ? ' ' : '\n');
}
