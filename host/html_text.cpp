/*
 * Builds the escaped copy in one pass, so the ampersand of an entity it adds is not escaped again.
 */
#include "host/html_text.h"

std::string htmlEscaped(const std::string& text) {
  std::string html;
  for (char c : text) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}
