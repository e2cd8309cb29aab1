// SvgWriter: an SVG document written element by element, each one closed in the order it was
// opened, with every attribute value and text escaped for XML.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class SvgWriter {
 public:
  using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

  void open(const char* element, Attributes attributes);
  // An element with no content.
  void leaf(const char* element, Attributes attributes);
  // An element holding one text.
  void leaf(const char* element, Attributes attributes, std::string_view text);
  void close();
  // The document, with every element still open closed.
  std::string finish();

 private:
  void start(const char* element, Attributes attributes);

  std::string document_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  std::vector<const char*> open_;
};

// A text as XML character data or an attribute value: markup characters escaped, a byte that
// is not part of well-formed UTF-8 and a control character (which XML 1.0 forbids) as U+FFFD.
std::string xmlEscaped(std::string_view text);
