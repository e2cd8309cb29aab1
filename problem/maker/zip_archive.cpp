// Writing the zip format's three records: a local header before each entry's data, the
// central directory, and its end record. Sizes stay below 4 GiB, so no Zip64 record is needed.
#include "problem/maker/zip_archive.h"

#include <zlib.h>

#include <array>

namespace {

// 1980-01-01 00:00, the earliest time the format holds.
constexpr std::uint16_t FixedDate = (0 << 9) | (1 << 5) | 1;
constexpr std::uint16_t FixedTime = 0;
constexpr std::uint16_t VersionNeeded = 20;  // deflated entries
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;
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

// An entry's data as the archive holds it: deflated, or stored where deflate saves nothing.
struct PackedData {
  std::uint16_t method;
  std::string bytes;
};

// Raw deflate at the best compression, whose bytes depend only on the data and zlib's version.
PackedData packed(const std::string& data) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    return {Stored, data};
  std::string out(deflateBound(&stream, static_cast<uLong>(data.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  int status = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (status != Z_STREAM_END || out.size() >= data.size()) return {Stored, data};
  return {Deflated, out};
}

// The fields a local header and a central directory entry share, from the version needed on.
void putCommon(std::string& out, const ZipEntry& entry, const PackedData& data) {
  put16(out, VersionNeeded);
  put16(out, 0);  // no flags
  put16(out, data.method);
  put16(out, FixedTime);
  put16(out, FixedDate);
  put32(out, crc32(entry.data));
  put32(out, static_cast<std::uint32_t>(data.bytes.size()));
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
    PackedData data = packed(entry.data);
    put32(archive, 0x04034B50);
    putCommon(archive, entry, data);
    archive += entry.name;
    archive += data.bytes;

    put32(directory, 0x02014B50);
    put16(directory, VersionMadeBy);
    putCommon(directory, entry, data);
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
