/*
 * Unpacks a zip by following its own offsets: the end record leads to the central directory, whose
 * entries lead to the local headers and their data. Numbers are little-endian and read at fixed
 * positions. Mismatches are reported through EXPECT, so reading goes on after one.
 */
#include "tests/support/zip_reader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>

#include "problem/maker/zip_archive.h"

namespace {

// Raw deflate's data inflated back, as an importer does.
std::string inflated(const std::string& packed, std::size_t size) {
  std::string data(size, '\0');
  z_stream stream{};
  // Negative window bits tell zlib to expect bare deflate data, without its own header and
  // checksum.
  EXPECT_EQ(inflateInit2(&stream, -MAX_WBITS), Z_OK);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(data.data());
  stream.avail_out = static_cast<uInt>(data.size());
  EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
  EXPECT_EQ(stream.total_out, size);
  inflateEnd(&stream);
  return data;
}

std::uint32_t little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Starts at the highest byte, the last one stored: 50 4B 05 06 reads as 0x06054B50. An offset
  // past the end makes at() throw.
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
  return value;
}

}  // namespace

std::map<std::string, ZipFile> readZip(const std::string& zip) {
  std::map<std::string, ZipFile> files;
  // The end record is 22 bytes when no archive comment follows it.
  std::size_t end = zip.size() - 22;
  EXPECT_EQ(little(zip, end, 4), 0x06054B50u);
  std::size_t at = little(zip, end + 16, 4);
  for (std::uint32_t i = 0, count = little(zip, end + 10, 2); i < count; ++i) {
    EXPECT_EQ(little(zip, at, 4), 0x02014B50u);
    unsigned method = little(zip, at + 10, 2);
    EXPECT_TRUE(method == 0 || method == 8) << method;
    std::uint32_t crc = little(zip, at + 16, 4);
    std::size_t packedSize = little(zip, at + 20, 4);
    std::size_t size = little(zip, at + 24, 4);
    std::size_t nameLength = little(zip, at + 28, 2);
    std::size_t skip = nameLength + little(zip, at + 30, 2) + little(zip, at + 32, 2);
    std::string name = zip.substr(at + 46, nameLength);
    std::size_t local = little(zip, at + 42, 4);
    EXPECT_EQ(little(zip, local, 4), 0x04034B50u) << name;
    // The local header's own name and extra lengths are used, since its extra field may differ in
    // size from the directory's.
    std::size_t data = local + 30 + little(zip, local + 26, 2) + little(zip, local + 28, 2);
    std::string packed = zip.substr(data, packedSize);
    files[name] = {method == 8 ? inflated(packed, size) : packed,
                   (little(zip, at + 38, 4) >> 16) & 0777, method};
    EXPECT_EQ(crc32(files[name].data), crc) << name;
    at += 46 + skip;
  }
  return files;
}
