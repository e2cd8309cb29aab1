// The fewest vertex-disjoint paths that cover a directed graph of at most 25 vertices: n minus
// the most edges a set of disjoint paths can use. A path never leaves its weakly connected
// component, so each component is solved apart, by a search over each vertex's successor that
// keeps the chosen edges a set of paths. Two bounds prune it: a maximum matching of the vertices
// still to decide, and the same split by strongly connected parts, as a part of s vertices holds
// at most s - 1 edges of any set of paths.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int n;
unsigned out[26];     // bit w of out[v]: an edge from v to w, loops left out
unsigned part[26];    // the vertices of v's strongly connected part
unsigned inside[26];  // out[v] split into the edges within v's part and those leaving it
unsigned across[26];

int succ[26], pred[26];  // 0 when there is none
int pathStart[26];       // for the last vertex of a path, its first
int pathEnd[26];         // for the first vertex of a path, its last

std::vector<int> component;
int bestEdges;
int bestSucc[26];

// Kuhn's augmenting paths over the edges that `usable` allows.
bool augment(int v, unsigned free, unsigned& seen, int* matchOf, int* partner,
             const unsigned* usable) {
  for (unsigned rest = usable[v] & free & ~seen; rest != 0; rest &= rest - 1) {
    int w = __builtin_ctz(rest);
    seen |= 1u << w;
    if (matchOf[w] == 0 || augment(matchOf[w], free, seen, matchOf, partner, usable)) {
      matchOf[w] = v;
      partner[v] = w;
      return true;
    }
  }
  return false;
}

// From each undecided vertex to a vertex without a predecessor; partner[v] is v's match or 0.
int matching(std::size_t from, const unsigned* usable, int* partner) {
  unsigned free = 0;
  for (int v : component)
    if (pred[v] == 0) free |= 1u << v;
  int matchOf[26] = {};
  int size = 0;
  for (std::size_t i = from; i < component.size(); ++i) partner[component[i]] = 0;
  for (std::size_t i = from; i < component.size(); ++i) {
    unsigned seen = 0;
    if (augment(component[i], free, seen, matchOf, partner, usable)) ++size;
  }
  return size;
}

// The most edges the decided successors and the undecided vertices can reach together.
int bound(std::size_t index, int edges, int* partner) {
  int most = static_cast<int>(component.size()) - 1;
  int all = edges + matching(index, out, partner);
  int insidePartner[26], acrossPartner[26];
  int split = matching(index, across, acrossPartner);
  matching(index, inside, insidePartner);
  // Each part's edges, decided or matched, up to its size less one.
  int inPart[26] = {};
  for (std::size_t i = 0; i < component.size(); ++i) {
    int v = component[i];
    int w = i < index ? succ[v] : insidePartner[v];
    if (w != 0 && (part[v] >> w & 1)) ++inPart[__builtin_ctz(part[v])];
    if (i < index && w != 0 && !(part[v] >> w & 1)) ++split;
  }
  for (int v : component)
    if (__builtin_ctz(part[v]) == v) split += std::min(inPart[v], __builtin_popcount(part[v]) - 1);
  return std::min({most, all, split});
}

void search(std::size_t index, int edges) {
  if (bestEdges == static_cast<int>(component.size()) - 1) return;
  if (index == component.size()) {
    if (edges > bestEdges) {
      bestEdges = edges;
      for (int v : component) bestSucc[v] = succ[v];
    }
    return;
  }
  int partner[26];
  if (bound(index, edges, partner) <= bestEdges) return;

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

// The vertices reachable from v along the edges, v included.
unsigned reachable(int v) {
  unsigned seen = 1u << v;
  for (unsigned frontier = seen; frontier != 0;) {
    unsigned next = 0;
    for (unsigned rest = frontier; rest != 0; rest &= rest - 1) next |= out[__builtin_ctz(rest)];
    frontier = next & ~seen;
    seen |= next;
  }
  return seen;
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
  unsigned reach[26];
  for (int v = 1; v <= n; ++v) {
    pathStart[v] = pathEnd[v] = v;
    reach[v] = reachable(v);
  }
  for (int v = 1; v <= n; ++v) {
    part[v] = 0;
    for (int w = 1; w <= n; ++w)
      if ((reach[v] >> w & 1) && (reach[w] >> v & 1)) part[v] |= 1u << w;
    inside[v] = out[v] & part[v];
    across[v] = out[v] & ~part[v];
  }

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
