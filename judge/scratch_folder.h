// The judge's temporary folder, in $TMPDIR or /tmp, removed with everything in it when the
// judging ends, by a fault or an interruption too. It holds the compiled solution, each run's
// output and messages, and a fresh working folder for each run.
#pragma once

#include <filesystem>

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  std::filesystem::path file(const char* name) const { return path_ / name; }
  // An empty folder "work", whatever the last run left there.
  std::filesystem::path freshWorkingFolder() const;

 private:
  std::filesystem::path path_;
};
