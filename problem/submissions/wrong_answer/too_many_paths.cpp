// Wrong: every vertex a path of its own. That covers the graph, with more paths than needed
// wherever there is an edge between two vertices.
#include <cstdio>

int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::printf("%d\n", n);
  for (int v = 1; v <= n; ++v) std::printf("%d\n", v);
}
