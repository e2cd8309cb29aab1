// A temporary folder for one test's files, removed with everything in it when the test ends.
// Readable by every user, so that a case can run the checker as an unprivileged one.
#pragma once

#include <string>

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string path(const std::string& name) const { return path_ + "/" + name; }
  // Writes the exact bytes and returns the file's path.
  std::string write(const std::string& name, const std::string& bytes) const;
  // The file's bytes; empty for a missing file, so test exists() where that matters.
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  std::string path_;
};
