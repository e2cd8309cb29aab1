// Writing the zip format's three records: a local header before each entry's data, the
// central directory, and its end record. Sizes stay below 4 GiB, so no Zip64 record is needed.
#include "problem/maker/zip_archive.h"

#include <array>

namespace {

// 1980-01-01 00:00, the earliest time the format holds.
constexpr std::uint16_t FixedDate = (0 << 9) | (1 << 5) | 1;
constexpr std::uint16_t FixedTime = 0;
constexpr std::uint16_t VersionNeeded = 10;  // stored entries only
// Made on Unix (3), so that readers take the mode from the high half of the external attributes.
constexpr std::uint16_t VersionMadeBy = (3 << 8) | 20;

void put16(std::string& out, std::uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

void put32(std::string& out, std::uint32_t value) {
  put16(out, static_cast<std::uint16_t>(value & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(value >> 16));
}

// The fields a local header and a central directory entry share, from the version needed on.
void putCommon(std::string& out, const ZipEntry& entry) {
  put16(out, VersionNeeded);
  put16(out, 0);  // no flags
  put16(out, 0);  // stored
  put16(out, FixedTime);
  put16(out, FixedDate);
  put32(out, crc32(entry.data));
  put32(out, static_cast<std::uint32_t>(entry.data.size()));
  put32(out, static_cast<std::uint32_t>(entry.data.size()));
  put16(out, static_cast<std::uint16_t>(entry.name.size()));
  put16(out, 0);  // no extra field
}

}  // namespace

std::uint32_t crc32(const std::string& data) {
  static const std::array<std::uint32_t, 256> Table = [] {
    std::array<std::uint32_t, 256> result{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      result[n] = c;
    }
    return result;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (char byte : data) crc = Table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::string zipArchive(const std::vector<ZipEntry>& entries) {
  std::string archive;
  std::string directory;
  for (const ZipEntry& entry : entries) {
    std::uint32_t offset = static_cast<std::uint32_t>(archive.size());
    put32(archive, 0x04034B50);
    putCommon(archive, entry);
    archive += entry.name;
    archive += entry.data;

    put32(directory, 0x02014B50);
    put16(directory, VersionMadeBy);
    putCommon(directory, entry);
    put16(directory, 0);  // no comment
    put16(directory, 0);  // disk 0
    put16(directory, 0);  // no internal attributes
    std::uint32_t mode = entry.executable ? 0100755 : 0100644;
    put32(directory, mode << 16);
    put32(directory, offset);
    directory += entry.name;
  }
  std::uint32_t directoryOffset = static_cast<std::uint32_t>(archive.size());
  archive += directory;
  put32(archive, 0x06054B50);
  put16(archive, 0);  // this disk
  put16(archive, 0);  // the directory's disk
  put16(archive, static_cast<std::uint16_t>(entries.size()));
  put16(archive, static_cast<std::uint16_t>(entries.size()));
  put32(archive, static_cast<std::uint32_t>(directory.size()));
  put32(archive, directoryOffset);
  put16(archive, 0);  // no comment
  return archive;
}
