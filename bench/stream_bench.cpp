// Day-to-day timings of the check stream's hot operations on data held in memory (a memfd),
// for looking at one change at a time; the whole-process figures come from checker_bench.
#include <benchmark/benchmark.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>

#include "framework/check_stream.h"

namespace {

// The bytes as a file in memory, named so that a stream can open it.
class MemoryFile {
 public:
  explicit MemoryFile(const std::string& bytes) : fd_(memfd_create("stream-bench", 0)) {
    if (write(fd_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) abort();
    name_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  ~MemoryFile() { close(fd_); }
  const char* name() const { return name_.c_str(); }

 private:
  int fd_;
  std::string name_;
};

std::string repeat(const std::string& pattern, std::size_t bytes) {
  std::string text;
  while (text.size() < bytes) text += pattern;
  text.resize(bytes);
  return text;
}

CheckStream stream;

void skipBlanks(benchmark::State& state) {
  MemoryFile file(repeat("  \t \r\n  ", state.range(0)) + "7");
  for (auto _ : state) {
    stream.open(file.name(), RoleOutput);
    benchmark::DoNotOptimize(stream.seekEof());
    stream.close();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(skipBlanks)->Arg(1 << 20)->Arg(16 << 20);

// Reads every number of a megabyte of `pattern` repeated.
void readNumbers(benchmark::State& state, const std::string& pattern) {
  MemoryFile file(repeat(pattern, 1 << 20) + "1");
  for (auto _ : state) {
    stream.open(file.name(), RoleInput);
    std::int32_t sum = 0;
    while (!stream.seekEof()) sum += stream.readInt();
    benchmark::DoNotOptimize(sum);
    stream.close();
  }
  state.SetBytesProcessed(state.iterations() * (1 << 20));
}
BENCHMARK_CAPTURE(readNumbers, small, std::string("12 3 25 7 1 19\n"));
BENCHMARK_CAPTURE(readNumbers, signedAndHex, std::string("-12 +3 $19 007 -32768 "));

}  // namespace

BENCHMARK_MAIN();
