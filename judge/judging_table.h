// What the judge prints on standard output: one row per test (its name, the verdict, the CPU
// time, the peak memory and the message), then a summary line. On a terminal a progress line
// shows what is being done, and each row takes its place.
#pragma once

#include <cstddef>
#include <string>

#include "judge/outcome.h"

class JudgingTable {
 public:
  JudgingTable();
  // The widest shown test name, in characters, which the first column is padded to.
  void setNameWidth(std::size_t nameWidth) { nameWidth_ = nameWidth; }

  void progress(const std::string& shownWhat);
  void row(const std::string& shownName, Outcome outcome, double cpuSeconds, long peakMemoryKiB,
           const std::string& message);
  // A line of its own: a summary, or a row of another kind.
  void line(const std::string& text);
  // Takes the progress line away, before a row or before a fault is told on standard error. A
  // failure to write is left for the next write to find, as it is no fault by itself.
  void clearProgress();

 private:
  std::size_t nameWidth_ = 0;
  bool terminal_;
  bool progressShown_ = false;
};

// Characters, not bytes, of UTF-8 text: the columns it takes.
std::size_t columns(const std::string& utf8);
