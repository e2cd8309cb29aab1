/*
 * Measures how close each drawn edge comes to the vertices it does not join, working on the
 * coordinates written in the XML tree. The circles under the "vertices" group are gathered first,
 * then the paths with the stroke width each one inherits. Each path's curve is turned into points,
 * its two ends pick the circles it may touch, and its distance to the remaining circles is
 * compared with the margin. Failures come back as text, so an empty list means the picture passed.
 */
#include "tests/support/picture_geometry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

struct Point {
  double x = 0;
  double y = 0;
};

struct Circle {
  std::string id;
  Point centre;
  double r = 0;
};

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// A missing attribute gives `otherwise`, but one that is present without a leading number gives 0.
// A trailing unit is ignored: "2px" reads as 2.
double number(const XmlElement& element, const char* name, double otherwise) {
  auto found = element.attributes.find(name);
  return found == element.attributes.end() ? otherwise
                                           : std::strtod(found->second.c_str(), nullptr);
}

// The curve of a path's d, as points close enough together that no circle fits between two.
// Only what pictures use is read: absolute M, L, Q and C.
std::vector<Point> sampled(const std::string& d) {
  std::vector<Point> points;
  Point at;
  // The letter stays in force until another replaces it, so "L 1 1 2 2" draws two lines. Data that
  // starts with a number has no command yet and gives an empty result.
  char command = 0;
  const char* c = d.c_str();
  auto next = [&] {
    while (*c == ' ' || *c == ',') ++c;
    char* end = nullptr;
    double value = std::strtod(c, &end);
    c = end;
    return value;
  };
  auto point = [&] {
    double x = next();
    return Point{x, next()};
  };
  while (*c != 0) {
    while (*c == ' ') ++c;
    if (std::isalpha(static_cast<unsigned char>(*c))) command = *c++;
    // Trailing spaces end here; otherwise the last command would run again on no numbers.
    if (*c == 0) break;
    Point to, c1, c2;
    constexpr int Steps = 400;
    switch (command) {
      case 'M':
        at = point();
        points.push_back(at);
        // Skips `at = to` below, which would reset the position to 0,0.
        continue;
      case 'L':
        to = point();
        // Starts at 1 because the segment's start is already in `points`; the last step lands on
        // `to`.
        for (int i = 1; i <= Steps; ++i) {
          double t = static_cast<double>(i) / Steps;
          points.push_back({at.x + (to.x - at.x) * t, at.y + (to.y - at.y) * t});
        }
        break;
      case 'Q':
        c1 = point();
        to = point();
        for (int i = 1; i <= Steps; ++i) {
          double t = static_cast<double>(i) / Steps, u = 1 - t;
          points.push_back({u * u * at.x + 2 * u * t * c1.x + t * t * to.x,
                            u * u * at.y + 2 * u * t * c1.y + t * t * to.y});
        }
        break;
      case 'C':
        c1 = point();
        c2 = point();
        to = point();
        for (int i = 1; i <= Steps; ++i) {
          double t = static_cast<double>(i) / Steps, u = 1 - t;
          points.push_back(
              {u * u * u * at.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * to.x,
               u * u * u * at.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * to.y});
        }
        break;
      default:
        return {};  // a command no picture writes: nothing to read it by
    }
    at = to;
  }
  return points;
}

// The circle whose outline a path's end is on, if any.
const Circle* endingAt(const std::vector<Circle>& circles, Point end) {
  // With r = 10, an end 12 from the centre matches (off by 2) and one 14 away does not (off by 4).
  // If several circles match, the nearest centre wins.
  const Circle* nearest = nullptr;
  for (const Circle& circle : circles)
    if (std::abs(distance(circle.centre, end) - circle.r) <= 3 &&
        (nearest == nullptr || distance(circle.centre, end) < distance(nearest->centre, end)))
      nearest = &circle;
  return nearest;
}

void collectPaths(const XmlElement& element, double strokeWidth,
                  std::vector<std::pair<const XmlElement*, double>>& paths) {
  if (element.name == "defs") return;
  // An element without its own width passes on its parent's. The collected pointers borrow from
  // the tree, which must outlive them.
  strokeWidth = number(element, "stroke-width", strokeWidth);
  if (element.name == "path") paths.emplace_back(&element, strokeWidth);
  for (const auto& child : element.children) collectPaths(*child, strokeWidth, paths);
}

}  // namespace

std::vector<std::string> edgesNearOtherCircles(const XmlElement& root, double margin) {
  std::vector<std::string> faults;
  const XmlElement* vertices = root.byId("vertices");
  if (vertices == nullptr) return {"no group of vertices"};
  double circleStroke = number(*vertices, "stroke-width", 1);
  std::vector<Circle> circles;
  for (const XmlElement* element : vertices->all())
    if (element->name == "circle")
      circles.push_back({element->attributes.count("id") ? element->attributes.at("id") : "",
                         {number(*element, "cx", 0), number(*element, "cy", 0)},
                         number(*element, "r", 0)});
  std::vector<std::pair<const XmlElement*, double>> paths;
  collectPaths(root, 1, paths);
  for (const auto& [path, strokeWidth] : paths) {
    auto d = path->attributes.find("d");
    if (d == path->attributes.end()) continue;
    std::vector<Point> points = sampled(d->second);
    if (points.empty()) {
      faults.push_back("path " + d->second + " is not read");
      continue;
    }
    const Circle* from = endingAt(circles, points.front());
    const Circle* to = endingAt(circles, points.back());
    for (const Circle& circle : circles) {
      // Compared by address, so circles sharing an id stay distinct; a null end exempts nothing.
      if (&circle == from || &circle == to) continue;
      double closest = 1e9;
      for (Point p : points) closest = std::min(closest, distance(p, circle.centre));
      // Half of each stroke lies outside its centre line: 20 - 12 - 2/2 - 4/2 leaves 5, which
      // fails a margin of 6 but meets 5. Overlap gives a negative gap.
      double gap = closest - circle.r - circleStroke / 2 - strokeWidth / 2;
      if (gap < margin)
        faults.push_back("path " + d->second + " passes " + std::to_string(gap) +
                         " px from circle " + circle.id);
    }
  }
  return faults;
}
