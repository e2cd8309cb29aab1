// The random numbers that decide generated graphs: SplitMix64 and uniform draws made here, so
// that no library's distributions decide the data and every machine makes the same bytes.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }

  // Uniform in 0..bound-1, without the bias of a plain remainder.
  int below(int bound) {
    std::uint64_t range = static_cast<std::uint64_t>(bound);
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    std::uint64_t value;
    do value = next();
    while (value >= limit);
    return static_cast<int>(value % range);
  }

  bool chance(int percent) { return below(100) < percent; }

  template <typename T>
  void shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i)
      std::swap(items[i - 1], items[static_cast<std::size_t>(below(static_cast<int>(i)))]);
  }

 private:
  std::uint64_t state_;
};
