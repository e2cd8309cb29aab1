/*
 * Builds an element tree from expat's callbacks. The start handler attaches an element to the
 * innermost open one and pushes it, the text handler appends to whichever is on top, and the end
 * handler pops. Searches then flatten the tree in document order.
 */
#include "tests/support/xml_tree.h"

#include <expat.h>

namespace {

struct Builder {
  XmlElement root;
  // The path from the root to the current element. The pointers survive growth of a children
  // vector because each child is held by its own unique_ptr.
  std::vector<XmlElement*> open;
};

void XMLCALL startElement(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto* builder = static_cast<Builder*>(data);
  XmlElement* element = &builder->root;
  if (!builder->open.empty())
    element = builder->open.back()->children.emplace_back(std::make_unique<XmlElement>()).get();
  element->name = name;
  // Names and values alternate in one array that ends with a null name.
  for (const XML_Char** a = attributes; *a != nullptr; a += 2) element->attributes[a[0]] = a[1];
  builder->open.push_back(element);
}

void XMLCALL endElement(void* data, const XML_Char*) {
  static_cast<Builder*>(data)->open.pop_back();
}

void XMLCALL characters(void* data, const XML_Char* text, int length) {
  auto* builder = static_cast<Builder*>(data);
  // Expat may deliver one run of text in several pieces, so they are appended; "a<b/>c" likewise
  // leaves "ac" in the outer element.
  if (!builder->open.empty()) builder->open.back()->text.append(text, length);
}

void collect(const XmlElement& element, std::vector<const XmlElement*>& into) {
  into.push_back(&element);
  for (const auto& child : element.children) collect(*child, into);
}

}  // namespace

const XmlElement* XmlElement::byId(const std::string& id) const {
  // Should an id occur twice, the first in document order is returned.
  for (const XmlElement* element : all()) {
    auto found = element->attributes.find("id");
    if (found != element->attributes.end() && found->second == id) return element;
  }
  return nullptr;
}

std::vector<const XmlElement*> XmlElement::all() const {
  std::vector<const XmlElement*> elements;
  collect(*this, elements);
  return elements;
}

std::optional<XmlElement> parseXml(const std::string& document, std::string* error) {
  Builder builder;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, startElement, endElement);
  XML_SetCharacterDataHandler(parser, characters);
  bool parsed =
      XML_Parse(parser, document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK;
  if (!parsed && error != nullptr)
    *error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) + " at line " +
             std::to_string(XML_GetCurrentLineNumber(parser));
  XML_ParserFree(parser);
  if (!parsed) return std::nullopt;
  return std::move(builder.root);
}
