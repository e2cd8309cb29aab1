// Conversions into Text that run at run time.
#include "framework/text.h"

#include "platform/platform.h"

Text Text::fromName(const char* name) {
  char bytes[Capacity];
  return Text(bytes, platform::nameForMessage(name, bytes, Capacity));
}

Text intToText(std::int64_t value) {
  char digits[20];
  std::size_t first = sizeof digits;
  // Work on the magnitude as unsigned so that the most negative value has one too.
  std::uint64_t magnitude = value < 0 ? 0u - static_cast<std::uint64_t>(value) : value;
  do {
    digits[--first] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  Text text;
  if (value < 0) text += '-';
  return text.append(digits + first, sizeof digits - first);
}
