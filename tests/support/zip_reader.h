// A zip read back the way an importer reads it, for the packages' tests: each fault of its
// records is a test failure where it is met.
#pragma once

#include <map>
#include <string>

struct ZipFile {
  std::string data;
  unsigned mode = 0;
  unsigned method = 0;  // 0 stored, 8 deflated
};

// The entries by name: from the end record, the central directory, then each local header.
std::map<std::string, ZipFile> readZip(const std::string& zip);
