// Wrong: a header line before the answer, as some judges ask for. Here the first token must be
// the number of paths, so every output is malformed.
#include <cstdio>

int main() {
  int n;
  if (std::scanf("%d", &n) != 1) return 1;
  std::printf("Case #1:\n%d\n", n);
  for (int v = 1; v <= n; ++v) std::printf("%d\n", v);
}
