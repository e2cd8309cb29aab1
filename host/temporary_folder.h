// A host program's temporary folder, $TMPDIR/pathcover-PURPOSE.XXXXXX (or in /tmp), removed with
// everything in it however the program ends: at the end of its scope, by a fault, or by an
// interruption, which the program runner turns into a fault (child_process.h).
#pragma once

#include <filesystem>

class TemporaryFolder {
 public:
  // Throws HostFault when the folder cannot be made.
  explicit TemporaryFolder(const char* purpose);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // Absolute, so that no program it is passed to reads it as an option.
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path file(const char* name) const { return path_ / name; }
  // An empty folder NAME in it, whatever the last run left there.
  std::filesystem::path freshFolder(const char* name) const;

 private:
  std::filesystem::path path_;
};
