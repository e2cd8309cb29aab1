// A PNG as the renderers write it (8 bits a channel, not interlaced), decoded far enough to tell
// a drawing from a blank page.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct PngImage {
  std::size_t width = 0;
  std::size_t height = 0;
  std::size_t channels = 0;           // bytes a pixel
  std::vector<unsigned char> pixels;  // row by row, unfiltered
};

// Nothing when the bytes are no PNG of that kind.
std::optional<PngImage> decodePng(const std::string& bytes);

// Every pixel the same: a page with nothing drawn on it.
bool oneColour(const PngImage& image);
