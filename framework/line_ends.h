// Counting the line ends of a block, for the streams whose messages name lines.
#pragma once

#include <cstddef>

// The LF bytes in [begin, end), in the widest steps the processor has.
std::size_t countLineEnds(const unsigned char* begin, const unsigned char* end);

// The count 16 bytes at a time, which every processor has; countLineEnds picks it or a wider
// one, in a file of its own per processor.
std::size_t countLineEndsByLanes(const unsigned char* begin, const unsigned char* end);
