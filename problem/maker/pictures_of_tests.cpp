/*
 * Parses a test's text into an edge list, finds a smallest path cover and draws both as an SVG.
 * The drawn graph holds each distinct edge once, while the reported edge count is that of the
 * input.
 */
#include "problem/maker/pictures_of_tests.h"

#include <bit>
#include <cstdlib>

#include "drawing/picture.h"
#include "solver/edge_list.h"
#include "solver/min_path_cover.h"

namespace {

EdgeList edgeListOf(const std::string& input) {
  const char* at = input.c_str();
  char* end = nullptr;
  EdgeList graph;
  graph.n = static_cast<int>(std::strtol(at, &end, 10));
  for (at = end;;) {
    long from = std::strtol(at, &end, 10);
    // strtol leaves end where it started when no number follows, so the end of the text stops the
    // loop: "3 1 2 2 3" gives n = 3 and the edges 1 to 2 and 2 to 3.
    if (end == at) break;
    long to = std::strtol(end, &end, 10);
    graph.edges.emplace_back(static_cast<int>(from), static_cast<int>(to));
    at = end;
  }
  return graph;
}

}  // namespace

TestPicture drawTest(const std::string& name, const std::string& input) {
  EdgeList edges = edgeListOf(input);
  Digraph graph = digraphOf(edges);
  Paths cover = minimumPathCover(graph);
  TestPicture picture{edges.n, edges.edges.size(), cover.size(), ""};
  std::size_t drawn = 0;
  for (int v = 0; v < graph.size; ++v)
    drawn += static_cast<std::size_t>(std::popcount(graph.out[v]));
  // Loops and repeats are not drawn, so a caption that counted them alone would not match.
  std::string edgeCount = std::to_string(picture.edges) + (picture.edges == 1 ? " edge" : " edges");
  // Five listed edges with one loop and one repeat read "5 edges (3 drawn)".
  if (drawn != picture.edges) edgeCount += " (" + std::to_string(drawn) + " drawn)";
  std::string paths = std::to_string(picture.paths) + (picture.paths == 1 ? " path" : " paths");
  picture.svg = svgPicture(graph, Picture{.title = name,
                                          .caption = {"n = " + std::to_string(picture.vertices) +
                                                      ", " + edgeCount + ", optimum " + paths},
                                          .paths = cover});
  return picture;
}
