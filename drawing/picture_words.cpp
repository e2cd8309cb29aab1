/*
 * Reads a test's text into a graph with its loops and repeats set apart, and puts counts and
 * labels into English or Russian words. What the reader counts feeds the summary and the note, so
 * that the caption can explain why fewer edges are drawn than are listed. Each text is chosen by
 * the language passed in, and no state is kept between calls.
 */
#include "drawing/picture_words.h"

#include <cstdlib>
#include <set>
#include <utility>

namespace {

// Russian nouns take one form after 1, 21, 31, ..., another after 2-4, 22-24, ..., and a third
// after the rest, 11-14 among them.
const char* russianForm(std::size_t count, const char* one, const char* few, const char* many) {
  // The teens are tested first, since their last digit would mislead: 112 ends in 2 but takes the
  // third form, while 22 takes the second and 21 the first.
  std::size_t tens = count % 100, units = count % 10;
  if (tens >= 11 && tens <= 14) return many;
  if (units == 1) return one;
  if (units >= 2 && units <= 4) return few;
  return many;
}

// Zero takes the plural, as in "0 edges".
std::string counted(std::size_t count, const char* one, const char* other) {
  return std::to_string(count) + " " + (count == 1 ? one : other);
}

std::string countedRu(std::size_t count, const char* one, const char* few, const char* many) {
  return std::to_string(count) + " " + russianForm(count, one, few, many);
}

}  // namespace

// Vertices are numbered from 1 in the text and from 0 in the result. The numbers must be valid
// already: they go into shifts and addEdge without a check here.
ListedGraph listedGraph(const std::string& input) {
  ListedGraph listed;
  const char* at = input.c_str();
  char* end = nullptr;
  listed.n = static_cast<int>(std::strtol(at, &end, 10));
  listed.graph.size = listed.n;
  std::set<std::pair<long, long>> seen;
  for (at = end;;) {
    long from = std::strtol(at, &end, 10);
    // strtol skips spaces and line breaks, and leaves `end` at its start when no number follows,
    // which is how the end of the list is found.
    if (end == at) break;
    long to = std::strtol(end, &end, 10);
    at = end;
    ++listed.listed;
    if (!seen.emplace(from, to).second)
      ++listed.repeats;
    else if (from == to)
      listed.loops |= 1u << (from - 1);
    else
      addEdge(listed.graph, static_cast<int>(from - 1), static_cast<int>(to - 1));
  }
  return listed;
}

// Counts lines, with loops and repeats among them, so the number may exceed the edges drawn.
std::string graphSummary(const ListedGraph& graph, PictureLanguage language) {
  return "n = " + std::to_string(graph.n) + ", " +
         (language == PictureLanguage::Russian ? countedRu(graph.listed, "ребро", "ребра", "рёбер")
                                               : counted(graph.listed, "edge", "edges"));
}

std::string listingNote(const ListedGraph& graph, PictureLanguage language) {
  std::size_t loops = 0;
  // Each step clears the lowest set bit, so the turns count the loops: 1010 becomes 1000, then 0,
  // which makes two.
  for (std::uint32_t rest = graph.loops; rest != 0; rest &= rest - 1) ++loops;
  std::size_t repeats = graph.repeats;
  // Past this point at least one part has words, so the sentences below are never left without an
  // ending; the joining comma is added when both have.
  if (loops == 0 && repeats == 0) return "";
  std::string loopPart, repeatPart;
  if (language == PictureLanguage::Russian) {
    if (loops > 0)
      loopPart = std::to_string(loops) +
                 (loops == 1 ? " — петля, нарисованная маленькой петлёй у своей вершины"
                             : " — петли, нарисованные маленькими петлями у своих вершин");
    if (repeats > 0)
      repeatPart = std::to_string(repeats) +
                   (repeats == 1 ? " — повтор ребра из списка выше, нарисованного один раз"
                                 : " — повторы рёбер из списка выше, нарисованных по разу");
    return "Рёбер в списке: " + std::to_string(graph.listed) + "; из них " + loopPart +
           (loops > 0 && repeats > 0 ? ", " : "") + repeatPart + ".";
  }
  if (loops > 0)
    loopPart =
        std::to_string(loops) + (loops == 1 ? " is a loop, drawn as a small loop on its vertex"
                                            : " are loops, drawn as small loops on their vertices");
  if (repeats > 0)
    repeatPart =
        std::to_string(repeats) + (repeats == 1 ? " repeats an edge listed before, drawn once"
                                                : " repeat edges listed before, each drawn once");
  return "Of the " + counted(graph.listed, "edge", "edges") + " listed, " + loopPart +
         (loops > 0 && repeats > 0 ? ", and " : "") + repeatPart + ".";
}

std::string countedPaths(std::size_t count, PictureLanguage language) {
  return language == PictureLanguage::Russian ? countedRu(count, "путь", "пути", "путей")
                                              : counted(count, "path", "paths");
}

std::string optimumOf(std::size_t count, PictureLanguage language) {
  return (language == PictureLanguage::Russian ? ", наименьшее покрытие: " : ", optimum ") +
         countedPaths(count, language);
}

// Takes the number as shown, from 1, so a caller with an index adds one.
std::string pathName(std::size_t number, PictureLanguage language) {
  return (language == PictureLanguage::Russian ? "путь " : "path ") + std::to_string(number);
}

std::string onNoPath(PictureLanguage language) {
  return language == PictureLanguage::Russian ? "ни на одном пути" : "on no path";
}

std::string readAfterTheFault(PictureLanguage language) {
  return language == PictureLanguage::Russian
             ? "Пунктиром: что вывод содержит после ошибки, прочитанное только для этой картинки"
             : "Dashed: what the output holds after the fault, read for this picture alone";
}
