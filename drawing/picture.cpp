/*
 * Turns a graph and its paths into one SVG text. The writer first fixes all geometry while it is
 * constructed: the places of the vertices, the wrapped caption, the width, the routes of the faint
 * edges, and from the lowest of these the caption's top and the height. Writing then only reads
 * those values and emits layers from back to front, since SVG paints later elements over earlier
 * ones. The tests for an edge, a path's segment and a place after the fault are shared by the
 * layers, so that an edge shown on a path is not also drawn faint.
 */
#include "drawing/picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "drawing/edge_route.h"
#include "drawing/row_layout.h"
#include "drawing/svg_writer.h"

namespace {

// Colours told apart under the common kinds of colour blindness, red left to faults.
constexpr const char* Palette[] = {"#0072b2", "#e69f00", "#009e73",
                                   "#cc79a7", "#56b4e9", "#000000"};
// Follows the array, so a colour can be added above without touching anything else; every entry
// gets its own arrowhead in write().
constexpr int PaletteSize = sizeof Palette / sizeof Palette[0];
constexpr const char* FaultRed = "#d00000";
constexpr const char* Faint = "#8c8c8c";
constexpr const char* AfterTheFault = "4 3";
// A path's number stands left of its first place, in the free slot or the margin before it.
constexpr int PathLabelOffset = 25;
constexpr int CaptionStep = 16;
// How far above the caption's first line (its baseline) a faint edge stays.
constexpr int CaptionClearance = 22;
// Characters of a caption line, so that it stays inside the picture at its font size, and what
// one takes at most, about, in a sans-serif font of that size.
constexpr std::size_t CaptionWidth = 110;
constexpr int CaptionCharacterWidth = 7;
constexpr int CaptionLeft = 20;

// Shorthand for the attribute values, which are passed as text.
std::string number(int value) {
  return std::to_string(value);
}

// The parts one after another (which GCC 12 wrongly warns of when written with +).
template <typename... Parts>
std::string joined(const Parts&... parts) {
  // The fold starts from text, and each += yields text again, so the parts are appended from left
  // to right.
  std::string text;
  (text += ... += parts);
  return text;
}

// Integer coordinates keep the file small.
std::string coordinates(double x, double y) {
  // lround takes halves away from zero, so 17.5 becomes 18 where a bare cast would cut it to 17.
  return joined(number(static_cast<int>(std::lround(x))), " ",
                number(static_cast<int>(std::lround(y))));
}

// `from` moved `by` towards `to`.
void towards(double& x, double& y, double toX, double toY, double by) {
  // The step is the unit vector times `by`: from (0, 0) towards (30, 40) by 10, the length is 50
  // and the point becomes (6, 8). Two equal points have no direction, so the point stays where it
  // is instead of being divided by zero.
  double dx = toX - x, dy = toY - y, length = std::hypot(dx, dy);
  if (length == 0) return;
  x += dx / length * by;
  y += dy / length * by;
}

// A straight edge between two places, from circle to circle.
std::string straight(Point a, Point b) {
  // Both ends move in from the centres to the circles' rims. The end stops one unit further out
  // than the start, so that the arrow's tip does not run into the outline of the vertex.
  double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  towards(ax, ay, b.x, b.y, VertexRadius);
  towards(bx, by, a.x, a.y, VertexRadius + 1);
  return joined("M", coordinates(ax, ay), "L", coordinates(bx, by));
}

// Must build the same name as arrowMarker: both drop the leading # of the colour, so "#d00000"
// gives arrow-d00000. A colour used here needs a marker in the defs of write(), or its lines have
// no arrowhead.
std::string arrowTo(const std::string& colour) {
  return joined("url(#arrow-", colour.substr(1), ")");
}

// One marker for each colour, because an SVG 1.1 marker does not take the colour of the line it
// ends. With userSpaceOnUse the size is in the picture's units; by default it would be multiplied
// by the stroke width, and 10 on a 2.5 wide line would become 25. The refX of 10 puts the tip, not
// the base, on the line's end.
void arrowMarker(SvgWriter& svg, const char* colour, int size) {
  svg.open("marker", {{"id", std::string("arrow-") + (colour + 1)},
                      {"viewBox", "0 0 10 10"},
                      {"refX", "10"},
                      {"refY", "5"},
                      {"markerUnits", "userSpaceOnUse"},
                      {"markerWidth", number(size)},
                      {"markerHeight", number(size)},
                      {"orient", "auto"}});
  svg.leaf("path", {{"d", "M0 0L10 5L0 10Z"}, {"fill", colour}});
  svg.close();
}

// Caption lines cut at spaces to the picture's width, counting code points.
std::vector<std::string> wrapped(const std::vector<std::string>& lines) {
  // Each input line yields at least one line, an empty one included, so a blank caption line keeps
  // its height.
  std::vector<std::string> result;
  for (const std::string& line : lines) {
    std::string rest = line;
    for (;;) {
      // The scan stops at the end of the text or on character 111, whichever comes first, and
      // `cut` keeps the last space among the first 110 characters.
      std::size_t characters = 0, cut = std::string::npos, at = 0;
      for (; at < rest.size() && characters <= CaptionWidth; ++at) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so a two-byte
        // Cyrillic letter counts once.
        if ((static_cast<unsigned char>(rest[at]) & 0xC0) != 0x80) ++characters;
        if (rest[at] == ' ' && characters <= CaptionWidth) cut = at;
      }
      // Either the rest fits, or it has no space to be cut at within its first 110 characters;
      // then it is kept whole, as a cut elsewhere would split a word.
      if (characters <= CaptionWidth || cut == std::string::npos) {
        result.push_back(rest);
        break;
      }
      result.push_back(rest.substr(0, cut));
      // The space at the cut is dropped, so the next line starts with the word after it. The rest
      // gets shorter on every turn, which ends the loop.
      rest = rest.substr(cut + 1);
    }
  }
  return result;
}

// The caller's lines, and a line on what is dashed when anything is.
std::vector<std::string> withNotes(const Picture& picture) {
  std::vector<std::string> lines = picture.caption;
  // Without a place to read on from, the loop below starts at the end and adds nothing. With one,
  // its own path counts only if it holds a number at or after that place, and a later path if it
  // is not empty: from place 2 of a path with two numbers, that path alone gives no note.
  const std::optional<PathPlace>& from = picture.readOnFrom;
  bool readOn = false;
  for (std::size_t p = from ? from->path : picture.paths.size(); p < picture.paths.size(); ++p)
    readOn = readOn || picture.paths[p].size() > (p == from->path ? from->place : 0);
  if (readOn) lines.push_back(readAfterTheFault(picture.language));
  return lines;
}

// As wide as what is laid out and the caption need, at most the widest picture: a small graph
// stays legible when a statement scales its picture to the page.
int widthFor(const RowLayout& layout, const std::vector<std::string>& caption) {
  // Expects lines already wrapped, and counts characters as wrapped does. A line of 50 characters
  // asks for 2 * 20 + 7 * 50 = 390 units; the estimate is generous, since the real width depends
  // on the viewer's font.
  int width = layout.right;
  for (const std::string& line : caption) {
    int characters = 0;
    for (char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    width = std::max(width, 2 * CaptionLeft + CaptionCharacterWidth * characters);
  }
  return std::min(width, PictureWidth);
}

// Holds references to the graph and the picture, so both must outlive it. The const helpers below
// are already called while the members are being set up, and may use only members declared before
// the one they compute.
class PictureWriter {
 public:
  // A malformed place is handed to the layout so that a slot is kept free for the red box; other
  // faults sit on numbers that have places already. With the caption's top at 120 and two lines,
  // the baselines are 120 and 136 and the height is 120 + 32 + 8 = 160.
  PictureWriter(const Digraph& graph, const Picture& picture)
      : graph_(graph),
        picture_(picture),
        layout_(layOut(graph, picture.paths,
                       picture.fault == PictureFault::Malformed
                           ? std::optional<PathPlace>({picture.path, picture.place})
                           : std::nullopt)),
        caption_(wrapped(withNotes(picture))),
        width_(widthFor(layout_, caption_)),
        faintRoutes_(faintRoutes()),
        captionTop_(captionTop()),
        height_(captionTop_ + static_cast<int>(caption_.size()) * CaptionStep + 8) {}

  // The order of the calls is the order of painting: the white background, faint edges, paths,
  // then the vertices, whose white fill covers what runs beneath them, and the fault's red over
  // all of these. The description uses the caption before wrapping, joined with spaces, so that no
  // line break of the picture shows in it.
  std::string write() {
    svg_.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                      {"version", "1.1"},
                      {"width", number(width_)},
                      {"height", number(height_)},
                      {"viewBox", joined("0 0 ", number(width_), " ", number(height_))},
                      {"font-family", "sans-serif"},
                      {"font-size", "12"}});
    svg_.leaf("title", {}, picture_.title);
    std::string description;
    for (const std::string& line : withNotes(picture_))
      description += (description.empty() ? "" : " ") + line;
    svg_.leaf("desc", {}, description);
    svg_.open("defs", {});
    arrowMarker(svg_, Faint, 7);
    arrowMarker(svg_, FaultRed, 10);
    for (const char* colour : Palette) arrowMarker(svg_, colour, 10);
    svg_.close();
    svg_.leaf("rect", {{"width", number(width_)}, {"height", number(height_)}, {"fill", "#fff"}});
    faintEdges();
    for (std::size_t p = 0; p < picture_.paths.size(); ++p) path(p);
    vertices();
    fault();
    caption();
    return svg_.finish();
  }

 private:
  bool isVertex(int v) const { return v >= 0 && v < graph_.size; }
  // Both numbers are checked first, because a path may hold numbers that are no vertices, and
  // these must reach neither the array nor the shift.
  bool hasEdge(int from, int to) const {
    return isVertex(from) && isVertex(to) && (graph_.out[from] >> to & 1u) != 0;
  }
  // Compares the place alone. The callers test the kind of fault too, as path and place are 0 by
  // default and would otherwise point at the first number.
  bool isFaultPlace(std::size_t p, std::size_t i) const {
    return picture_.path == p && picture_.place == i;
  }
  // Order is that of reading: from place 2 of path 1, the places 2, 3, ... of path 1 and the whole
  // of path 2 are after the fault, path 0 is not.
  bool isAfterTheFault(std::size_t p, std::size_t i) const {
    const std::optional<PathPlace>& from = picture_.readOnFrom;
    return from && (p > from->path || (p == from->path && i >= from->place));
  }
  // Where a faint edge must not pass: every place with a mark on it.
  RouteArea routeArea() const {
    // The width is the final one, which a long caption may have made greater than the layout's, so
    // bows may use that room too. Repeated places of a vertex and boxed numbers are in onPaths and
    // are kept clear of as well.
    RouteArea area{{}, width_, layout_.bottom};
    for (const std::vector<Point>& places : layout_.onPaths)
      area.taken.insert(area.taken.end(), places.begin(), places.end());
    for (int v : layout_.offPath) area.taken.push_back(layout_.vertexPlace[v]);
    if (picture_.fault == PictureFault::Malformed) area.taken.push_back(layout_.extra);
    return area;
  }
  // Drawn as a segment of its path: an edge of the graph, between two numbers of a path with
  // nothing unread between them.
  bool isPathSegment(std::size_t p, std::size_t i) const {
    // Place i stands for the edge into it from place i - 1, so the first place has none. An edge
    // with unread output before its end is refused even if the graph has it, since the two numbers
    // were not neighbours in the output.
    const std::vector<int>& path = picture_.paths[p];
    return i > 0 && hasEdge(path[i - 1], path[i]) &&
           !(picture_.fault == PictureFault::MissingEdge && isFaultPlace(p, i)) &&
           !(picture_.fault == PictureFault::Malformed && isFaultPlace(p, i));
  }

  // The graph's edges that no path's segment shows.
  std::vector<EdgeRoute> faintRoutes() const {
    // Bit `to` of drawn[from] marks an edge some path shows. Edges refused by isPathSegment stay
    // unmarked and so come out faint if the graph has them.
    std::vector<std::uint32_t> drawn(graph_.size, 0);
    for (std::size_t p = 0; p < picture_.paths.size(); ++p)
      for (std::size_t i = 1; i < picture_.paths[p].size(); ++i)
        if (isPathSegment(p, i)) drawn[picture_.paths[p][i - 1]] |= 1u << picture_.paths[p][i];
    // The lane is spread by the edge's two ends: from 1 to 2 it is (1 + 4) % 7 - 3 = 2, and from 2
    // to 1 it is (2 + 2) % 7 - 3 = 1. The remainder is 0 to 6, which keeps it in the -3..3 that
    // edgeRoute takes.
    RouteArea area = routeArea();
    std::vector<EdgeRoute> routes;
    for (int from = 0; from < graph_.size; ++from)
      for (int to = 0; to < graph_.size; ++to)
        if (hasEdge(from, to) && (drawn[from] >> to & 1u) == 0)
          routes.push_back(edgeRoute(layout_.vertexPlace[from], layout_.vertexPlace[to], area,
                                     (from + 2 * to) % 7 - 3));
    return routes;
  }

  // The caption goes under what is laid out, and under the arches below the last row.
  int captionTop() const {
    // This is a baseline, and letters rise above it, hence the clearance: an arch reaching down to
    // 200 moves the first line to 222 or lower.
    int top = layout_.bottom;
    for (const EdgeRoute& route : faintRoutes_)
      top = std::max(top, route.lowest + CaptionClearance);
    return top;
  }

  void faintEdges() {
    // Colour, opacity and arrowhead are set once on the group and inherited by its paths, which
    // keeps the file small. Loops are in the group too, drawn at the place where the vertex's
    // other faint edges meet it.
    svg_.open("g", {{"id", "edges"},
                    {"fill", "none"},
                    {"stroke", Faint},
                    {"stroke-opacity", "0.5"},
                    {"marker-end", arrowTo(Faint)}});
    for (const EdgeRoute& route : faintRoutes_) svg_.leaf("path", {{"d", route.d}});
    for (int v = 0; v < graph_.size; ++v)
      if ((picture_.loops >> v & 1u) != 0)
        svg_.leaf("path", {{"d", loopRoute(layout_.vertexPlace[v])}});
    svg_.close();
  }

  void path(std::size_t p) {
    const std::vector<int>& path = picture_.paths[p];
    // Colours repeat after the last one, so the seventh path has the first path's colour;
    // vertices() must choose in the same way for circles to match their lines.
    std::string colour = Palette[p % PaletteSize];
    std::string numbers;
    for (int v : path) numbers += joined(" ", number(v + 1));
    svg_.open("g", {{"id", joined("path", number(static_cast<int>(p) + 1))},
                    {"fill", "none"},
                    {"stroke", colour},
                    {"stroke-width", "2.5"},
                    {"marker-end", arrowTo(colour)}});
    svg_.leaf("title", {}, joined(pathName(p + 1, picture_.language), ":", numbers));
    for (std::size_t i = 1; i < path.size(); ++i) {
      // A refused segment leaves a gap in the path; for a missing edge, fault() puts its red arrow
      // there.
      if (!isPathSegment(p, i)) continue;
      std::string d = straight(layout_.onPaths[p][i - 1], layout_.onPaths[p][i]);
      if (isAfterTheFault(p, i))
        svg_.leaf("path", {{"d", d}, {"stroke-dasharray", AfterTheFault}});
      else
        svg_.leaf("path", {{"d", d}});
    }
    // The number belongs left of whatever comes first in the row. An empty path has no place to
    // stand by, and when unread output comes before the first number, its box holds the slot
    // there, so in both cases the extra place is used.
    Point first = layout_.onPaths[p].empty() ? layout_.extra : layout_.onPaths[p][0];
    if (picture_.fault == PictureFault::Malformed && isFaultPlace(p, 0)) first = layout_.extra;
    svg_.leaf("text",
              {{"x", number(first.x - PathLabelOffset)},
               {"y", number(first.y + 4)},
               {"stroke", "none"},
               {"fill", colour},
               {"text-anchor", "middle"},
               {"font-size", "11"}},
              number(static_cast<int>(p) + 1));
    svg_.close();
  }

  // Draws one mark around `at`, with the white fill hiding lines under it. The text turns off the
  // group's stroke, which would thicken the letters, and sits 4 lower because its y is the
  // baseline.
  void vertexMark(Point at, const std::string& label, const std::string& id,
                  const std::string& stroke, bool isVertex, bool dashed = false) {
    std::string dashes = dashed ? AfterTheFault : "none";
    if (isVertex) {
      svg_.leaf("circle", {{"id", id},
                           {"cx", number(at.x)},
                           {"cy", number(at.y)},
                           {"r", number(VertexRadius)},
                           {"fill", "#fff"},
                           {"stroke", stroke},
                           {"stroke-dasharray", dashes}});
    } else {
      // The box grows with the label: "12" gives a half width of 8 + 4 * 2 = 16, so 32 in all.
      // fault() repeats this formula for its red frame, and the two must change together.
      int half = 8 + 4 * static_cast<int>(label.size());
      svg_.leaf("rect", {{"id", id},
                         {"x", number(at.x - half)},
                         {"y", number(at.y - VertexRadius)},
                         {"width", number(2 * half)},
                         {"height", number(2 * VertexRadius)},
                         {"fill", "#fff"},
                         {"stroke", stroke},
                         {"stroke-dasharray", dashes}});
    }
    svg_.leaf("text", {{"x", number(at.x)}, {"y", number(at.y + 4)}, {"stroke", "none"}}, label);
  }

  // Every vertex once, where its edges meet it, in its path's colour; a later place of a
  // repeated vertex, and a number that is no vertex, where the path has it.
  void vertices() {
    svg_.open("g", {{"id", "vertices"},
                    {"fill", "#222"},
                    {"stroke", Faint},
                    {"stroke-width", "2.5"},
                    {"text-anchor", "middle"}});
    // Goes through the paths in the order layOut does, so the first time a vertex is met here is
    // the place that vertexPlace holds.
    std::vector<bool> shown(graph_.size, false);
    for (std::size_t p = 0; p < picture_.paths.size(); ++p) {
      std::string colour = Palette[p % PaletteSize];
      svg_.open("g", {{"stroke", colour}});
      const std::vector<int>& path = picture_.paths[p];
      for (std::size_t i = 0; i < path.size(); ++i) {
        int v = path[i];
        // Ids must be unique in the document. The first place of vertex 3 becomes v3, while later
        // places and boxed numbers keep an id made of path and position, such as at2-1.
        std::string id =
            joined("at", number(static_cast<int>(p) + 1), "-", number(static_cast<int>(i) + 1));
        if (isVertex(v) && !shown[v]) {
          shown[v] = true;
          id = joined("v", number(v + 1));
        }
        vertexMark(layout_.onPaths[p][i], number(v + 1), id, colour, isVertex(v),
                   isAfterTheFault(p, i));
      }
      svg_.close();
    }
    // Without paths every vertex is on no path, so the label would say nothing, and layOut leaves
    // no room for it then.
    if (!layout_.offPath.empty() && !picture_.paths.empty())
      svg_.leaf("text",
                {{"x", number(layout_.offPathLabel.x)},
                 {"y", number(layout_.offPathLabel.y)},
                 {"text-anchor", "start"},
                 {"stroke", "none"},
                 {"fill", picture_.fault == PictureFault::UncoveredVertices ? FaultRed : "#555"}},
                onNoPath(picture_.language));
    for (int v : layout_.offPath)
      vertexMark(layout_.vertexPlace[v], number(v + 1), joined("v", number(v + 1)), Faint, true);
    svg_.close();
  }

  // Colour and missing fill come from the fault group, so this is to be called while that group is
  // open. The 5 extra units leave the vertex's own outline visible.
  void ring(Point at) {
    svg_.leaf("circle",
              {{"cx", number(at.x)}, {"cy", number(at.y)}, {"r", number(VertexRadius + 5)}});
  }

  void fault() {
    // These faults have no place in the drawing; caption() gives the id "fault" to its first line
    // instead, so that the id is not used twice.
    if (picture_.fault == PictureFault::None || picture_.fault == PictureFault::PathCount ||
        picture_.fault == PictureFault::ExtraOutput)
      return;
    svg_.open("g",
              {{"id", "fault"}, {"fill", "none"}, {"stroke", FaultRed}, {"stroke-width", "2.5"}});
    // MissingEdge and RepeatedVertex read through this pointer, so for them path and place must
    // name a number that is in the paths. Malformed uses the extra place instead, as its place may
    // be one past the path's last number.
    const std::vector<int>* path =
        picture_.path < picture_.paths.size() ? &picture_.paths[picture_.path] : nullptr;
    switch (picture_.fault) {
      case PictureFault::MissingEdge: {
        const std::vector<Point>& places = layout_.onPaths[picture_.path];
        std::size_t i = picture_.place;
        int to = (*path)[i];
        // The first number of a path has no edge into it, so there only the box can be drawn.
        if (i > 0)
          svg_.leaf("path", {{"d", straight(places[i - 1], places[i])},
                             {"stroke-dasharray", "5 3"},
                             {"marker-end", arrowTo(FaultRed)}});
        if (!isVertex(to)) {
          // The same half width as in vertexMark, with 3 units more on each side: around "12" the
          // frame is 38 wide and the box 32.
          int half = 8 + 4 * static_cast<int>(number(to + 1).size());
          svg_.leaf("rect", {{"x", number(places[i].x - half - 3)},
                             {"y", number(places[i].y - VertexRadius - 3)},
                             {"width", number(2 * half + 6)},
                             {"height", number(2 * VertexRadius + 6)}});
        }
        break;
      }
      case PictureFault::RepeatedVertex: {
        // vertexPlace holds the earlier of the two places and onPaths the repeated one: in a path
        // 0, 1, 0 with the fault at place 2, the rings go around places 0 and 2.
        int v = (*path)[picture_.place];
        ring(layout_.vertexPlace[v]);
        ring(layout_.onPaths[picture_.path][picture_.place]);
        break;
      }
      case PictureFault::UncoveredVertices:
        for (int v : layout_.offPath) ring(layout_.vertexPlace[v]);
        break;
      case PictureFault::Malformed:
        // Stands in the slot that layOut kept free; the question mark takes the place of a number
        // that could not be read.
        svg_.leaf("rect", {{"x", number(layout_.extra.x - VertexRadius)},
                           {"y", number(layout_.extra.y - VertexRadius)},
                           {"width", number(2 * VertexRadius)},
                           {"height", number(2 * VertexRadius)},
                           {"stroke-dasharray", "4 3"}});
        svg_.leaf("text",
                  {{"x", number(layout_.extra.x)},
                   {"y", number(layout_.extra.y + 4)},
                   {"stroke", "none"},
                   {"fill", FaultRed},
                   {"text-anchor", "middle"}},
                  "?");
        break;
      default:
        break;
    }
    svg_.close();
  }

  void caption() {
    for (std::size_t i = 0; i < caption_.size(); ++i) {
      // The first line says what is wrong, so it is red for every fault, but it carries the id
      // only for the two that fault() skips.
      bool red = i == 0 && picture_.fault != PictureFault::None;
      bool isFault = i == 0 && (picture_.fault == PictureFault::PathCount ||
                                picture_.fault == PictureFault::ExtraOutput);
      std::string y = number(captionTop_ + static_cast<int>(i) * CaptionStep);
      if (isFault)
        svg_.leaf("text",
                  {{"id", "fault"}, {"x", number(CaptionLeft)}, {"y", y}, {"fill", FaultRed}},
                  caption_[i]);
      else
        svg_.leaf("text", {{"x", number(CaptionLeft)}, {"y", y}, {"fill", red ? FaultRed : "#222"}},
                  caption_[i]);
    }
  }

  // Members are set up in the order of declaration, whatever the constructor's list says, and from
  // layout_ to height_ each is computed from earlier ones: the width needs the caption, the routes
  // need the width, the caption's top needs the routes. Moving one up would make it read values
  // not yet set.
  const Digraph& graph_;
  const Picture& picture_;
  RowLayout layout_;
  std::vector<std::string> caption_;
  int width_;
  std::vector<EdgeRoute> faintRoutes_;
  int captionTop_;
  int height_;
  SvgWriter svg_;
};

}  // namespace

// The writer lives for this one expression, so its references to the arguments stay valid
// throughout.
std::string svgPicture(const Digraph& graph, const Picture& picture) {
  return PictureWriter(graph, picture).write();
}
