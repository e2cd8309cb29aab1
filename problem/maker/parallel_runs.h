// Runs of the wrong kinds spread over every processor, each thread in a scratch folder of its
// own; a body writes its result by index, so that the order of the threads decides nothing.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "problem/maker/wrong_kinds.h"

// Runs `body(index, runner)` for every index below `count`.
template <typename Body>
void inParallel(std::size_t count, const std::filesystem::path& scratch, Body body) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::thread> threads;
  unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < processors; ++t) {
    std::filesystem::path folder = scratch / std::to_string(t);
    std::filesystem::create_directories(folder);
    threads.emplace_back([&, folder] {
      KindRunner runner(folder);
      for (std::size_t i = next++; i < count; i = next++) body(i, runner);
    });
  }
  for (std::thread& thread : threads) thread.join();
}
