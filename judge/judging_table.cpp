// The judge's rows, progress line and summary on standard output, every write checked.
#include "judge/judging_table.h"

#include <unistd.h>

#include <cstdio>

#include "host/fault.h"
#include "host/shown.h"
#include "platform/platform.h"

namespace {

// Back to the line's start, and the line erased.
constexpr char EraseLine[] = "\r\x1b[K";

void writeOut(const std::string& text) {
  if (!platform::writeStandardOutput(text.data(), text.size()))
    throw HostFault("<standard output>: cannot write");
}

// Counts characters rather than bytes, so names with non-ASCII letters still line up. Text already
// as wide as the column is returned uncut.
std::string padded(const std::string& text, std::size_t width) {
  std::size_t used = columns(text);
  return used < width ? text + std::string(width - used, ' ') : text;
}

}  // namespace

// Skips the continuation bytes of UTF-8, those of the form 10xxxxxx: "é" is the bytes C3 A9 and
// counts as 1.
std::size_t columns(const std::string& utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// Descriptor 1 is standard output. When it goes to a file or a pipe, progress writes nothing and
// no erasing codes get into the output.
JudgingTable::JudgingTable() : terminal_(isatty(1) == 1) {}

void JudgingTable::progress(const std::string& shownWhat) {
  if (!terminal_) return;
  writeOut(EraseLine + shownWhat + " ...");
  progressShown_ = true;
}

void JudgingTable::clearProgress() {
  if (!progressShown_) return;
  progressShown_ = false;
  // The size of the array includes its closing zero byte, which must not be written.
  platform::writeStandardOutput(EraseLine, sizeof EraseLine - 1);
}

void JudgingTable::row(const std::string& shownName, Outcome outcome, double cpuSeconds,
                       long peakMemoryKiB, const std::string& message) {
  char figures[64];
  // The memory comes in KiB and is shown in MiB: 2560 becomes 2.5.
  std::snprintf(figures, sizeof figures, "%6.3f s %8.1f MiB", cpuSeconds,
                static_cast<double>(peakMemoryKiB) / 1024);
  std::string line =
      padded(shownName, nameWidth_) + "  " + padded(shortName(outcome), 3) + " " + figures;
  if (!message.empty()) line += "  " + message;
  clearProgress();
  writeOut(line + "\n");
}

void JudgingTable::line(const std::string& text) {
  clearProgress();
  writeOut(text + "\n");
}
