// The fewest vertex-disjoint paths that cover a directed graph of at most 25 vertices: n minus
// the most edges a set of disjoint paths can use. A path never leaves its weakly connected
// component, so each component is solved apart, by a search over the edges of the cover. The
// edges chosen so far join the vertices into fragments of paths. Each step takes the open end (a
// fragment's last vertex, its successor undecided) or open start (a first vertex, its
// predecessor undecided) with the fewest ways on, and tries each way, then none: a fixed order
// of the vertices would decide a vertex that only a few can precede long after the choices that
// doomed it. Two bounds prune the search: a maximum matching from the open ends to the open
// starts, and the fragments' graph of strongly connected parts, as one path runs through them
// in the order of their edges, so it holds at most one of a set of parts none of which leads to
// another. Where the optimum lies above both bounds in a large part, the partial covers that
// they cannot tell apart are too many to try: past a count of search steps, the component is
// solved by a table over its vertex subsets instead, in at most about a second.
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

int n;
unsigned out[26];  // bit w of out[v]: an edge from v to w, loops left out
unsigned in[26];   // bit v of in[w]: the same edge

int succ[26], pred[26];  // 0 when there is none
int pathStart[26];       // for the last vertex of a fragment, its first
int pathEnd[26];         // for the first vertex of a fragment, its last
unsigned openEnds, openStarts;

unsigned members;  // the component being solved
int memberCount;
int bestEdges, ceiling;
int bestSucc[26];

// Steps of the search on one component before the table takes over: a tenth of a second at
// the most, and a step count, not a clock, so that every run gives the same paths.
constexpr long SearchSteps = 200000;
long steps;

unsigned bit(int v) {
  return 1u << v;
}

// An open end may go on to any open start but its own fragment's.
unsigned successorsLeft(int v) {
  return out[v] & openStarts & ~bit(pathStart[v]);
}
unsigned predecessorsLeft(int w) {
  return in[w] & openEnds & ~bit(pathEnd[w]);
}

// Kuhn's augmenting paths over the edges that `usable` allows.
bool augment(int v, unsigned& seen, int* matchOf, int* partner, const unsigned* usable) {
  for (unsigned rest = usable[v] & ~seen; rest != 0; rest &= rest - 1) {
    int w = __builtin_ctz(rest);
    seen |= bit(w);
    if (matchOf[w] == 0 || augment(matchOf[w], seen, matchOf, partner, usable)) {
      matchOf[w] = v;
      partner[v] = w;
      return true;
    }
  }
  return false;
}

// partner[v] is v's match or 0, for each v of `from`.
int matching(unsigned from, const unsigned* usable, int* partner) {
  int matchOf[26] = {};
  int size = 0;
  for (unsigned rest = from; rest != 0; rest &= rest - 1) partner[__builtin_ctz(rest)] = 0;
  for (unsigned rest = from; rest != 0; rest &= rest - 1) {
    unsigned seen = 0;
    if (augment(__builtin_ctz(rest), seen, matchOf, partner, usable)) ++size;
  }
  return size;
}

// The fewest paths the fragments need by the strongly connected parts of their graph: a path
// holds at most one of parts none of which leads to another, and the most such parts are the
// parts less a maximum matching along the order in which they lead to each other.
int fewestPathsByParts() {
  unsigned firsts = 0;  // a fragment is named by its first vertex
  for (unsigned rest = members; rest != 0; rest &= rest - 1)
    if (pred[__builtin_ctz(rest)] == 0) firsts |= bit(__builtin_ctz(rest));
  unsigned reach[26];
  for (unsigned rest = firsts; rest != 0; rest &= rest - 1) {
    int f = __builtin_ctz(rest), last = pathEnd[f];
    reach[f] = openEnds >> last & 1 ? successorsLeft(last) : 0;
  }
  for (unsigned middle = firsts; middle != 0; middle &= middle - 1)
    for (unsigned rest = firsts; rest != 0; rest &= rest - 1)
      if (reach[__builtin_ctz(rest)] >> __builtin_ctz(middle) & 1)
        reach[__builtin_ctz(rest)] |= reach[__builtin_ctz(middle)];
  unsigned parts = 0;  // each part by its lowest fragment
  unsigned later[26];
  for (unsigned rest = firsts; rest != 0; rest &= rest - 1) {
    int f = __builtin_ctz(rest);
    unsigned same = bit(f);
    for (unsigned others = reach[f]; others != 0; others &= others - 1)
      if (reach[__builtin_ctz(others)] >> f & 1) same |= bit(__builtin_ctz(others));
    if (__builtin_ctz(same) == f) parts |= bit(f);
    later[f] = reach[f] & ~same;
  }
  for (unsigned rest = parts; rest != 0; rest &= rest - 1) later[__builtin_ctz(rest)] &= parts;
  int partner[26];
  return __builtin_popcount(parts) - matching(parts, later, partner);
}

// The most edges the chosen ones and the open vertices can reach together; partner[v] is the
// matched successor of each open end v, or 0.
int bound(int edges, int* partner) {
  unsigned usable[26];
  for (unsigned rest = openEnds; rest != 0; rest &= rest - 1)
    usable[__builtin_ctz(rest)] = successorsLeft(__builtin_ctz(rest));
  int matched = edges + matching(openEnds, usable, partner);
  return std::min(matched, memberCount - fewestPathsByParts());
}

void join(int v, int w) {
  int first = pathStart[v], last = pathEnd[w];
  succ[v] = w;
  pred[w] = v;
  pathEnd[first] = last;
  pathStart[last] = first;
  openEnds &= ~bit(v);
  openStarts &= ~bit(w);
}

void split(int v, int w) {
  int last = pathEnd[w], first = pathStart[last];
  pathEnd[first] = v;
  pathStart[last] = w;
  succ[v] = 0;
  pred[w] = 0;
  openEnds |= bit(v);
  openStarts |= bit(w);
}

// The ways on from the chosen vertex, the matching's first.
std::vector<int> waysOn(unsigned ways, int proposed) {
  std::vector<int> order;
  if (proposed != 0) order.push_back(proposed);
  for (unsigned rest = ways & ~bit(proposed); rest != 0; rest &= rest - 1)
    order.push_back(__builtin_ctz(rest));
  return order;
}

void search(int edges) {
  if (bestEdges == ceiling || ++steps > SearchSteps) return;
  int partner[26];
  if (bound(edges, partner) <= bestEdges) return;

  int fewest = n + 1, chosen = 0;
  bool chosenEnd = true;
  for (unsigned rest = openEnds; rest != 0; rest &= rest - 1) {
    int ways = __builtin_popcount(successorsLeft(__builtin_ctz(rest)));
    if (ways > 0 && ways < fewest) fewest = ways, chosen = __builtin_ctz(rest), chosenEnd = true;
  }
  for (unsigned rest = openStarts; rest != 0; rest &= rest - 1) {
    int ways = __builtin_popcount(predecessorsLeft(__builtin_ctz(rest)));
    if (ways > 0 && ways < fewest) fewest = ways, chosen = __builtin_ctz(rest), chosenEnd = false;
  }
  if (chosen == 0) {
    // No edge can be added: the fragments are the paths.
    if (edges > bestEdges) {
      bestEdges = edges;
      for (unsigned rest = members; rest != 0; rest &= rest - 1)
        bestSucc[__builtin_ctz(rest)] = succ[__builtin_ctz(rest)];
    }
    return;
  }

  if (chosenEnd) {
    int v = chosen;
    for (int w : waysOn(successorsLeft(v), partner[v])) {
      join(v, w);
      search(edges + 1);
      split(v, w);
    }
    openEnds &= ~bit(v);
    search(edges);
    openEnds |= bit(v);
  } else {
    int w = chosen, proposed = 0;
    unsigned ways = predecessorsLeft(w);
    for (unsigned rest = ways; rest != 0; rest &= rest - 1)
      if (partner[__builtin_ctz(rest)] == w) proposed = __builtin_ctz(rest);
    for (int v : waysOn(ways, proposed)) {
      join(v, w);
      search(edges + 1);
      split(v, w);
    }
    openStarts &= ~bit(w);
    search(edges);
    openStarts |= bit(w);
  }
}

// For each subset of the component, the fewest paths that cover it and the vertices that end a
// path in some fewest cover: v ends one if an edge leads into it from an end of the subset
// without v (as many paths there), or else alone (one more).
void tableCover() {
  int vertex[25], size = 0;
  for (unsigned rest = members; rest != 0; rest &= rest - 1) vertex[size++] = __builtin_ctz(rest);
  unsigned before[25] = {};  // bit i of before[j]: an edge from vertex[i] to vertex[j]
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j)
      if (out[vertex[i]] >> vertex[j] & 1) before[j] |= bit(i);
  // The fewest paths in the low 5 bits, the ends above them.
  const int shift = 5;
  const unsigned count = bit(shift) - 1, whole = bit(size) - 1;
  std::vector<unsigned> table(whole + 1u);
  for (unsigned set = 1; set <= whole; ++set) {
    unsigned fewest = count, ends = 0;
    for (unsigned rest = set; rest != 0; rest &= rest - 1) {
      int v = __builtin_ctz(rest);
      unsigned without = table[set ^ bit(v)];
      unsigned paths = (without & count) + ((without >> shift & before[v]) == 0);
      if (paths < fewest) fewest = paths, ends = 0;
      if (paths == fewest) ends |= bit(v);
    }
    table[set] = fewest | ends << shift;
  }
  // Back from the whole component, each path from its last vertex.
  for (int i = 0; i < size; ++i) bestSucc[vertex[i]] = 0;
  unsigned set = whole, candidates = table[set] >> shift;
  while (set != 0) {
    int v = __builtin_ctz(candidates);
    set ^= bit(v);
    unsigned ends = table[set] >> shift;
    candidates = ends & before[v];
    if (candidates != 0)
      bestSucc[vertex[__builtin_ctz(candidates)]] = vertex[v];
    else
      candidates = ends;
  }
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  unsigned linked[26] = {};
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) {
    if (a == b) continue;
    out[a] |= bit(b);
    in[b] |= bit(a);
    linked[a] |= bit(b);
    linked[b] |= bit(a);
  }
  for (int v = 1; v <= n; ++v) pathStart[v] = pathEnd[v] = v;

  unsigned placed = 0;
  for (int root = 1; root <= n; ++root) {
    if (placed >> root & 1) continue;
    members = bit(root);
    for (unsigned frontier = members; frontier != 0;) {
      unsigned next = 0;
      for (unsigned rest = frontier; rest != 0; rest &= rest - 1)
        next |= linked[__builtin_ctz(rest)];
      frontier = next & ~members;
      members |= next;
    }
    placed |= members;
    memberCount = __builtin_popcount(members);
    openEnds = openStarts = members;
    bestEdges = -1;
    int partner[26];
    ceiling = bound(0, partner);
    steps = 0;
    search(0);
    if (steps > SearchSteps) tableCover();
    for (unsigned rest = members; rest != 0; rest &= rest - 1) {
      int v = __builtin_ctz(rest);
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
