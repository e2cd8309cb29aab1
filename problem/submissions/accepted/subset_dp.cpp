// The plain exact program: a dynamic program over the subsets of vertices, O(2^n n) steps and
// one 32-bit word per subset. For a subset S it keeps the fewest paths that cover S and the set
// of vertices that end a path in some fewest cover of S. Taking an end v off its path leaves a
// cover of S without v with as many paths, if v had a predecessor u, and u is then an end there;
// or with one path less, if v was alone. So a cover of S ending a path at v needs as many paths
// as the fewest for S without v when an edge leads into v from one of that subset's ends, and
// one more otherwise: a cover of the smaller subset that is not a fewest one never does better.
#include <cstdint>
#include <cstdio>
#include <vector>

int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::vector<std::uint32_t> in(n, 0);  // bit u of in[v]: an edge from u to v (0-based)
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;)
    if (a != b) in[b - 1] |= 1u << (a - 1);

  // The fewest paths in the low 5 bits, the possible ends above them: vertex v at bit v + 5.
  const int shift = 5;
  const std::uint32_t countMask = (1u << shift) - 1;
  const std::uint32_t all = (1u << n) - 1;
  std::vector<std::uint32_t> table(all + 1u);
  table[0] = 0;
  for (std::uint32_t s = 1; s <= all; ++s) {
    std::uint32_t best = countMask, ends = 0;
    for (int v = 0; v < n; ++v) {
      if (!(s >> v & 1)) continue;
      std::uint32_t rest = table[s ^ (1u << v)];
      std::uint32_t paths = rest & countMask;
      if (((rest >> shift) & in[v]) == 0) ++paths;
      if (paths < best) {
        best = paths;
        ends = 0;
      }
      if (paths == best) ends |= 1u << v;
    }
    table[s] = best | ends << shift;
  }

  // Walk back from the whole set: take an end, then its predecessor among the ends of the rest,
  // until the path has no predecessor left; each path comes out last vertex first.
  std::vector<std::vector<int>> paths;
  std::uint32_t s = all;
  while (s != 0) {
    std::vector<int> path;
    std::uint32_t candidates = table[s] >> shift;
    while (candidates != 0) {
      int v = 0;
      while (!(candidates >> v & 1)) ++v;
      path.push_back(v + 1);
      s ^= 1u << v;
      candidates = (table[s] >> shift) & in[v];
    }
    paths.emplace_back(path.rbegin(), path.rend());
  }

  std::printf("%zu\n", paths.size());
  for (const std::vector<int>& path : paths)
    for (std::size_t i = 0; i < path.size(); ++i)
      std::printf("%d%c", path[i], i + 1 < path.size() ? ' ' : '\n');
}
