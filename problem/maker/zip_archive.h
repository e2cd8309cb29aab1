// A zip archive made in memory for judges that import one (DOMjudge): deflated entries, each with
// its CRC-32 and its Unix mode, and one fixed time, so that the same files give the same bytes
// with the same zlib.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ZipEntry {
  std::string name;  // a path with forward slashes, relative to the archive's root
  std::string data;
  bool executable = false;
};

// The CRC-32 of zip and gzip (reflected polynomial 0xEDB88320).
std::uint32_t crc32(const std::string& data);

// The whole archive, entries in the order given.
std::string zipArchive(const std::vector<ZipEntry>& entries);
