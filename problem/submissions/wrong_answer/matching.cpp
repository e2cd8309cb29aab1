// Wrong: n minus a maximum matching of out-copies to in-copies, with the chains the matching
// makes. A matching may close a cycle, which no path can: the count is then too low and the
// vertices of the cycle are on no path.
#include <cstdio>
#include <vector>

namespace {

int n;
bool edge[26][26];
int matchOf[26];  // the vertex matched into each vertex, 0 for none
bool seen[26];

bool augment(int v) {
  for (int w = 1; w <= n; ++w) {
    if (!edge[v][w] || seen[w]) continue;
    seen[w] = true;
    if (matchOf[w] == 0 || augment(matchOf[w])) {
      matchOf[w] = v;
      return true;
    }
  }
  return false;
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;) edge[a][b] = true;
  int matched = 0;
  for (int v = 1; v <= n; ++v) {
    for (bool& s : seen) s = false;
    if (augment(v)) ++matched;
  }
  int next[26] = {};
  for (int w = 1; w <= n; ++w)
    if (matchOf[w] != 0) next[matchOf[w]] = w;
  std::printf("%d\n", n - matched);
  for (int v = 1; v <= n; ++v) {
    if (matchOf[v] != 0) continue;
    std::vector<int> path;
    for (int w = v; w != 0; w = next[w]) path.push_back(w);
    for (std::size_t i = 0; i < path.size(); ++i)
      std::printf("%d%c", path[i], i + 1 < path.size() ? ' ' : '\n');
  }
}
