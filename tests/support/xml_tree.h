// An XML document read by a real parser (expat) into a tree, so that tests can ask what a picture
// holds: which elements of which kind, with which attributes and text.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // the character data directly inside
  std::vector<std::unique_ptr<XmlElement>> children;

  // The element with this id, here or below; null when there is none.
  const XmlElement* byId(const std::string& id) const;
  // Every element here and below, this one first, in document order.
  std::vector<const XmlElement*> all() const;
};

// The document's root, or nothing with the parser's error in `error` when it is not
// well-formed.
std::optional<XmlElement> parseXml(const std::string& document, std::string* error = nullptr);
