// The words of a picture, in the language of the package or program that draws it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "solver/digraph.h"

enum class PictureLanguage { English, Russian };

// A test's input as it is listed, and the graph a picture draws of it: loops drawn on their
// vertices, every edge once however often it is listed.
struct ListedGraph {
  int n = 0;
  std::size_t listed = 0;  // the edges' lines
  Digraph graph;
  std::uint32_t loops = 0;  // bit v: an edge from v to itself, v from 0
  std::size_t repeats = 0;  // edges listed again after their first line
};

// `input` is a valid test's text.
ListedGraph listedGraph(const std::string& input);

// "n = 4, 3 edges", the edges as listed.
std::string graphSummary(const ListedGraph& graph, PictureLanguage language);
// What the picture made of the loops and the repeated edges, in words; empty without either.
std::string listingNote(const ListedGraph& graph, PictureLanguage language);
// "2 paths".
std::string countedPaths(std::size_t count, PictureLanguage language);
// ", optimum 2 paths", after a summary.
std::string optimumOf(std::size_t count, PictureLanguage language);
// A path group's title, "path 3".
std::string pathName(std::size_t number, PictureLanguage language);
// The label over the vertices that appear nowhere in the paths.
std::string onNoPath(PictureLanguage language);
// The caption's line on what the picture read after the fault, which is drawn dashed.
std::string readAfterTheFault(PictureLanguage language);
