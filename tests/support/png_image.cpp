/*
 * Turns PNG bytes into plain pixel rows in three passes: it walks the chunks for the header and
 * the compressed data, inflates that data in one call, then undoes each row's filter using pixels
 * already restored. Input that fails a check gives nullopt, not a partial image. Chunk checksums
 * are not compared.
 */
#include "tests/support/png_image.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Returns the neighbour nearest to left + up - upLeft, with ties going to left, then up. For 10,
// 20 and 12 the estimate is 18, the distances are 8, 2 and 6, so up wins.
int paeth(int left, int up, int upLeft) {
  int estimate = left + up - upLeft;
  int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
      toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

}  // namespace

std::optional<PngImage> decodePng(const std::string& bytes) {
  if (bytes.size() < 33 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return std::nullopt;
  PngImage image;
  std::string packed;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, hence 12 bytes
  // beyond the data.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    std::size_t length = bigEndian(bytes, at);
    std::string type = bytes.substr(at + 4, 4);
    if (at + 12 + length > bytes.size()) return std::nullopt;
    if (type == "IHDR") {
      image.width = bigEndian(bytes, at + 8);
      image.height = bigEndian(bytes, at + 12);
      int depth = static_cast<unsigned char>(bytes[at + 16]);
      int colourType = static_cast<unsigned char>(bytes[at + 17]);
      int interlace = static_cast<unsigned char>(bytes[at + 20]);
      // Samples per pixel by colour type; 0 marks types that do not exist. Type 3 stays as one
      // palette index per pixel.
      const std::size_t channelsOf[] = {1, 0, 3, 1, 2, 0, 4};
      if (depth != 8 || interlace != 0 || colourType > 6 || channelsOf[colourType] == 0)
        return std::nullopt;
      image.channels = channelsOf[colourType];
    } else if (type == "IDAT") {
      // The chunks together carry one zlib stream, so they are joined before inflating.
      packed += bytes.substr(at + 8, length);
    }
    at += 12 + length;
  }
  std::size_t stride = image.width * image.channels;
  if (stride == 0 || image.height == 0) return std::nullopt;
  // A filter byte precedes each row: 10 pixels of 3 channels take 31 bytes.
  std::vector<unsigned char> filtered(image.height * (stride + 1));
  uLongf size = filtered.size();
  if (uncompress(filtered.data(), &size, reinterpret_cast<const Bytef*>(packed.data()),
                 packed.size()) != Z_OK ||
      size != filtered.size())
    return std::nullopt;
  image.pixels.resize(image.height * stride);
  for (std::size_t y = 0; y < image.height; ++y) {
    unsigned char filter = filtered[y * (stride + 1)];
    const unsigned char* in = &filtered[y * (stride + 1) + 1];
    unsigned char* row = &image.pixels[y * stride];
    const unsigned char* above = y > 0 ? row - stride : nullptr;
    for (std::size_t x = 0; x < stride; ++x) {
      int left = x >= image.channels ? row[x - image.channels] : 0;
      int up = above ? above[x] : 0;
      int upLeft = above && x >= image.channels ? above[x - image.channels] : 0;
      int predicted = filter == 0   ? 0
                      : filter == 1 ? left
                      : filter == 2 ? up
                      : filter == 3 ? (left + up) / 2
                      : filter == 4 ? paeth(left, up, upLeft)
                                    : -1;
      if (predicted < 0) return std::nullopt;
      // The sum wraps modulo 256 as the filters require: 200 + 100 gives 44.
      row[x] = static_cast<unsigned char>(in[x] + predicted);
    }
  }
  return image;
}

bool oneColour(const PngImage& image) {
  for (std::size_t at = image.channels; at < image.pixels.size(); at += image.channels)
    if (!std::equal(image.pixels.begin(), image.pixels.begin() + static_cast<long>(image.channels),
                    image.pixels.begin() + static_cast<long>(at)))
      return false;
  return true;
}
