/*
 * Builds an indented XML document in one growing string. Each element begins in start(), which
 * writes the tag up to its last attribute and leaves the caller to end it; open() also pushes the
 * name on a stack that gives the indentation and the closing tags. Attribute values and texts pass
 * through xmlEscaped(), but names go in as given.
 */
#include "drawing/svg_writer.h"

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at `at`, 0 when there is none.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // The bytes 80 to C1 and F5 to FF begin no well-formed sequence and give 0.
  std::size_t length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
  unsigned char second = byte(at + 1);
  if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
      (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F))
    return 0;
  // U+FFFE and U+FFFF are no XML characters either.
  if (lead == 0xEF && second == 0xBF && byte(at + 2) >= 0xBE) return 0;
  return length;
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
  std::string escaped;
  for (std::size_t at = 0; at < text.size();) {
    char c = text[at];
    std::size_t length = sequenceLength(text, at);
    // Line ends are replaced like other control characters; of those below 0x20 only the tab is
    // kept. A bad sequence is passed one byte at a time: E2 82 followed by "A" gives two
    // replacements, then the "A".
    if (length == 0 || (length == 1 && static_cast<unsigned char>(c) < 0x20 && c != '\t')) {
      escaped += Replacement;
      at += length == 0 ? 1 : length;
      continue;
    }
    switch (c) {
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '&':
        escaped += "&amp;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped.append(text.substr(at, length));
    }
    at += length;
  }
  return escaped;
}

void SvgWriter::start(const char* element, Attributes attributes) {
  document_.append(open_.size(), ' ').append("<").append(element);
  for (const auto& [name, value] : attributes)
    document_.append(" ").append(name).append("=\"").append(xmlEscaped(value)).append("\"");
}

void SvgWriter::open(const char* element, Attributes attributes) {
  start(element, attributes);
  document_ += ">\n";
  // Only the pointer is kept, so the name must stay alive until the element is closed.
  open_.push_back(element);
}

void SvgWriter::leaf(const char* element, Attributes attributes) {
  start(element, attributes);
  document_ += "/>\n";
}

void SvgWriter::leaf(const char* element, Attributes attributes, std::string_view text) {
  start(element, attributes);
  document_.append(">").append(xmlEscaped(text)).append("</").append(element).append(">\n");
}

// Ends the element opened last, and needs one to be open: the indentation is the stack's size less
// one.
void SvgWriter::close() {
  document_.append(open_.size() - 1, ' ').append("</").append(open_.back()).append(">\n");
  open_.pop_back();
}

std::string SvgWriter::finish() {
  while (!open_.empty()) close();
  return document_;
}
