#include "problem/maker/pictures_of_tests.h"

#include "drawing/picture.h"
#include "solver/min_path_cover.h"

PictureLanguage pictureLanguage(const std::string& language) {
  return language == "ru" ? PictureLanguage::Russian : PictureLanguage::English;
}

TestPicture drawTest(const std::string& name, const std::string& input, PictureLanguage language) {
  ListedGraph graph = listedGraph(input);
  Paths cover = minimumPathCover(graph.graph);
  TestPicture picture{graph.n, graph.listed, cover.size(), ""};
  Picture drawn;
  drawn.title = name;
  drawn.caption = {graphSummary(graph, language) + optimumOf(cover.size(), language)};
  if (std::string note = listingNote(graph, language); !note.empty()) drawn.caption.push_back(note);
  drawn.paths = cover;
  drawn.loops = graph.loops;
  drawn.language = language;
  picture.svg = svgPicture(graph.graph, drawn);
  return picture;
}
