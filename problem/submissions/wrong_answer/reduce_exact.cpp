// Wrong: reductions, then an exact program on what is left where it fits the budget. A vertex
// with no edge in and an edge to every other goes first on some fewest cover, and one with no
// edge out and an edge from every other goes last, so each is taken out (again and again, since
// taking one out can make another) and put back at the front or the end of any path. What is
// left falls apart into weakly connected pieces, each covered alone: by the dynamic program
// over its vertex subsets where that fits the steps left, else by greedy walks from random
// starts, the best kept, until n less a maximum matching or the budget ends them.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <vector>

namespace {

// Steps in all, of the program's cells or of the walks' weighing of candidates: the count that
// keeps a 25-vertex graph near two and a half seconds, short of the 2^25 * 25 cells of the
// program over a whole one.
constexpr long kSteps = 830000000;
// A path a walk begins costs as many steps as this many candidates weighed.
constexpr long kPathSteps = 20;

struct Random {
  std::uint64_t state = 0x2F6B94C1D3A5E087u;

  std::uint64_t next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }
};

int n;
std::uint32_t out[25], in[25];  // bit w of out[v]: an edge from v to w, 0-based, loops left out
long steps;
Random random;

using Path = std::deque<int>;

int partnerOfIn[25];
std::uint32_t tried;

bool augment(int v, std::uint32_t heads) {
  for (std::uint32_t next = out[v] & heads & ~tried; next != 0; next = out[v] & heads & ~tried) {
    int w = __builtin_ctz(next);
    tried |= 1u << w;
    if (partnerOfIn[w] < 0 || augment(partnerOfIn[w], heads)) {
      partnerOfIn[w] = v;
      return true;
    }
  }
  return false;
}

int matchingBound(std::uint32_t piece) {
  for (int& p : partnerOfIn) p = -1;
  int size = 0;
  for (std::uint32_t rest = piece; rest != 0; rest &= rest - 1) {
    tried = 0;
    if (augment(__builtin_ctz(rest), piece)) ++size;
  }
  int bound = __builtin_popcount(piece) - size;
  return bound < 1 ? 1 : bound;
}

// The plain program over the piece's subsets: the fewest paths of a subset in the low 5 bits,
// the ends of a fewest cover above them.
std::vector<Path> subsetCover(const std::vector<int>& vertex) {
  int size = static_cast<int>(vertex.size());
  std::vector<std::uint32_t> inside(size, 0);  // predecessors, by index in the piece
  for (int i = 0; i < size; ++i)
    for (int j = 0; j < size; ++j)
      if (in[vertex[i]] >> vertex[j] & 1) inside[i] |= 1u << j;
  const std::uint32_t all = (1u << size) - 1;
  std::vector<std::uint32_t> table(all + 1u, 0);
  for (std::uint32_t s = 1; s <= all; ++s) {
    std::uint32_t best = 31, ends = 0;
    for (std::uint32_t rest = s; rest != 0; rest &= rest - 1) {
      int v = __builtin_ctz(rest);
      std::uint32_t smaller = table[s ^ (1u << v)];
      std::uint32_t paths = (smaller & 31) + ((smaller >> 5 & inside[v]) == 0);
      if (paths < best) best = paths, ends = 0;
      if (paths == best) ends |= 1u << v;
    }
    table[s] = best | ends << 5;
  }
  std::vector<Path> paths;
  for (std::uint32_t s = all; s != 0;) {
    Path path;
    for (std::uint32_t ends = table[s] >> 5; ends != 0; ends = table[s] >> 5 & inside[path[0]]) {
      int v = __builtin_ctz(ends);
      path.push_front(v);
      s ^= 1u << v;
    }
    for (int& v : path) v = vertex[v];
    paths.push_back(path);
  }
  return paths;
}

// A uniformly drawn vertex of `mask` among those with the fewest uncovered neighbours along
// `side`.
int fewestOf(std::uint32_t mask, const std::uint32_t* side, std::uint32_t uncovered) {
  int fewest = 99, pick = -1, ties = 0;
  for (; mask != 0; mask &= mask - 1) {
    ++steps;
    int v = __builtin_ctz(mask);
    int degree = __builtin_popcount(side[v] & uncovered);
    if (degree < fewest)
      fewest = degree, pick = v, ties = 1;
    else if (degree == fewest && random.below(++ties) == 0)
      pick = v;
  }
  return pick;
}

std::vector<Path> walkCover(std::uint32_t piece) {
  int floor = matchingBound(piece);
  std::vector<Path> best;
  while (steps < kSteps && (best.empty() || static_cast<int>(best.size()) > floor)) {
    std::vector<Path> paths;
    for (std::uint32_t uncovered = piece; uncovered != 0;) {
      Path path;
      steps += kPathSteps;
      int v = fewestOf(uncovered, in, uncovered);
      for (; v >= 0; v = fewestOf(out[v] & uncovered, out, uncovered)) {
        uncovered &= ~(1u << v);
        path.push_back(v);
      }
      paths.push_back(path);
    }
    if (best.empty() || paths.size() < best.size()) best = paths;
  }
  return best;
}

}  // namespace

int main() {
  if (std::scanf("%d", &n) != 1) return 1;
  for (int a, b; std::scanf("%d %d", &a, &b) == 2;)
    if (a != b) {
      out[a - 1] |= 1u << (b - 1);
      in[b - 1] |= 1u << (a - 1);
    }
  std::uint32_t left = (1u << n) - 1;
  std::vector<int> taken;  // in the order taken out; first + 1 goes in front, last + 1 at an end
  for (bool again = true; again;) {
    again = false;
    for (int v = 0; v < n; ++v) {
      std::uint32_t others = left & ~(1u << v);
      if (!(left >> v & 1) || others == 0) continue;
      bool first = (in[v] & others) == 0 && (out[v] & others) == others;
      bool last = (out[v] & others) == 0 && (in[v] & others) == others;
      if (!first && !last) continue;
      taken.push_back(first ? v + 1 : -(v + 1));
      left = others;
      again = true;
    }
  }

  std::vector<Path> cover;
  for (std::uint32_t rest = left; rest != 0;) {
    std::uint32_t piece = rest & -rest;
    for (std::uint32_t grown = 0; grown != piece;) {
      grown = piece;
      for (std::uint32_t m = grown; m != 0; m &= m - 1)
        piece |= (out[__builtin_ctz(m)] | in[__builtin_ctz(m)]) & left;
    }
    rest &= ~piece;
    std::vector<int> vertex;
    for (std::uint32_t m = piece; m != 0; m &= m - 1) vertex.push_back(__builtin_ctz(m));
    long cells = (1l << vertex.size()) * static_cast<long>(vertex.size());
    std::vector<Path> paths;
    if (steps + cells <= kSteps) {
      steps += cells;
      paths = subsetCover(vertex);
    } else {
      paths = walkCover(piece);
    }
    cover.insert(cover.end(), paths.begin(), paths.end());
  }
  for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
    if (cover.empty()) cover.emplace_back();
    if (*it > 0)
      cover[0].push_front(*it - 1);
    else
      cover[0].push_back(-*it - 1);
  }

  std::printf("%zu\n", cover.size());
  for (const Path& path : cover)
    for (std::size_t i = 0; i < path.size(); ++i)
      std::printf("%d%c", path[i] + 1, i + 1 < path.size() ? ' ' : '\n');
}
