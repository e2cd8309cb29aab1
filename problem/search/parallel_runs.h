// Runs of the wrong kinds spread over every processor, each thread in a scratch folder of its
// own; a body writes its result by index, so that the order of the threads decides nothing. A
// fault in one thread stops them all and is thrown again to the caller, whose main reports it.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/processors.h"
#include "problem/search/wrong_kinds.h"

// Runs `body(index, runner)` for every index below `count`.
template <typename Body>
void inParallel(std::size_t count, const std::filesystem::path& scratch, Body body) {
  std::atomic<std::size_t> next = 0;
  std::mutex faultGuard;
  std::exception_ptr fault;
  std::vector<std::thread> threads;
  int processors = usableProcessors();
  for (int t = 0; t < processors; ++t) {
    std::filesystem::path folder = scratch / std::to_string(t);
    std::filesystem::create_directories(folder);
    threads.emplace_back([&, folder] {
      try {
        KindRunner runner(folder);
        for (std::size_t i = next++; i < count; i = next++) body(i, runner);
      } catch (...) {
        std::lock_guard<std::mutex> lock(faultGuard);
        if (!fault) fault = std::current_exception();
        next = count;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  if (fault) std::rethrow_exception(fault);
}
