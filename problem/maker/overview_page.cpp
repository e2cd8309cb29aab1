/*
 * Builds the whole HTML page as one string: a list of links, then a card per test. Both loops walk
 * the cards in the same order and number them from 1, which is what makes each link reach its
 * card. Names, file names and descriptions are escaped, while each SVG goes in as markup through
 * inlined, which adapts it to sharing one document with the others.
 */
#include "problem/maker/overview_page.h"

#include <algorithm>

#include "host/html_text.h"

namespace {

// Resumes after the inserted text, because inlined's replacements contain the text they replace
// and would otherwise match forever.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// The picture as an element of the page: from its <svg> on, without the namespace declarations
// that HTML needs not, and with its ids made its own, since every picture defines the same.
std::string inlined(const std::string& svg, const std::string& idPrefix) {
  // Without an <svg the search gives npos, which min turns into the text's length, so substr
  // returns an empty string instead of throwing.
  std::string element = svg.substr(std::min(svg.find("<svg"), svg.size()));
  std::size_t tagEnd = element.find('>');
  // Only declarations inside the opening tag go. The tag's end is looked up again after each
  // erasure, since the tag has become shorter; a failed search gives npos, which ends the loop.
  for (std::size_t at; (at = element.find(" xmlns", 0)) < tagEnd;) {
    // The inner search finds the opening quote and the outer one the closing quote, so the erasure
    // runs from the leading space through the end of the value.
    std::size_t valueEnd = element.find('"', element.find('"', at) + 1);
    element.erase(at, valueEnd + 1 - at);
    tagEnd = element.find('>');
  }
  // Ids and the references to them must change together: with the prefix "test2-", id="a" becomes
  // id="test2-a" and url(#a) becomes url(#test2-a).
  replaceAll(element, " id=\"", " id=\"" + idPrefix);
  replaceAll(element, "url(#", "url(#" + idPrefix);
  replaceAll(element, "href=\"#", "href=\"#" + idPrefix);
  return element;
}

const char Style[] =
    "body{margin:16px;font-family:sans-serif;background:#f3f3f3;color:#222}"
    "nav ol{columns:30em;column-gap:4em;margin:0 0 16px;font-family:monospace;font-size:13px}"
    "nav li{break-inside:avoid}"
    "main{display:flex;flex-wrap:wrap;gap:16px;align-items:flex-start}"
    ".card{background:#fff;border:1px solid #ccc;border-radius:6px;padding:12px;"
    "width:min-content;min-width:280px}"
    ".card h2{margin:0 0 4px;font-size:18px;font-family:monospace;white-space:nowrap}"
    ".card .file{margin:0;color:#666;font-family:monospace;font-size:12px;white-space:nowrap}"
    ".card dl{display:grid;grid-template-columns:auto 1fr;gap:2px 12px;margin:8px 0}"
    ".card dt{color:#666}.card dd{margin:0}"
    ".card svg{display:block;border-top:1px solid #eee}";

// All but the title's suffix go into the markup unescaped, so they must hold no characters special
// to HTML.
struct PageWords {
  const char* lang;
  const char* tests;  // after the problem's title
  const char* index;
  const char* edges;
  const char* optimum;
  const char* description;
};
const PageWords English = {"en", ": the tests", "Tests", "edges", "optimum", "description"};
const PageWords Russian = {"ru", ": тесты", "Тесты", "рёбра", "наименьшее покрытие", "описание"};

}  // namespace

std::string overviewPage(const std::string& problem, const std::vector<OverviewCard>& cards,
                         PictureLanguage language) {
  const PageWords& words = language == PictureLanguage::Russian ? Russian : English;
  // Escaped once here, for both the title element and the heading.
  std::string title = htmlEscaped(problem + words.tests);
  std::string page = std::string("<!DOCTYPE html>\n<html lang=\"") + words.lang +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                     "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n<h1>" + title +
                     "</h1>\n<nav aria-label=\"" + words.index + "\">\n<ol>\n";
  for (std::size_t i = 0; i < cards.size(); ++i)
    page += "<li><a href=\"#card" + std::to_string(i + 1) + "\">" + htmlEscaped(cards[i].name) +
            "</a></li>\n";
  page += "</ol>\n</nav>\n<main>\n";
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const OverviewCard& card = cards[i];
    // The descriptions are the generator's, in English whatever the package's language.
    page += "<section class=\"card\" id=\"card" + std::to_string(i + 1) + "\">\n<h2>" +
            htmlEscaped(card.name) + "</h2>\n<p class=\"file\">" + htmlEscaped(card.pictureFile) +
            "</p>\n<dl><dt>n</dt><dd>" + std::to_string(card.picture.vertices) + "</dd><dt>" +
            words.edges + "</dt><dd>" + std::to_string(card.picture.edges) + "</dd><dt>" +
            words.optimum + "</dt><dd>" + std::to_string(card.picture.paths) + "</dd><dt>" +
            words.description + "</dt><dd lang=\"en\">" + htmlEscaped(card.description) +
            "</dd></dl>\n" + inlined(card.picture.svg, "test" + std::to_string(i + 1) + "-") +
            "\n</section>\n";
  }
  return page + "</main>\n</body>\n</html>\n";
}
