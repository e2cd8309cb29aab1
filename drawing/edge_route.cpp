#include "drawing/edge_route.h"

#include <algorithm>
#include <cmath>

namespace {

// Stroke to stroke, the 3 px that keep an edge apart from a circle it does not touch, with
// the half-widths of both strokes and a pixel for rounding.
constexpr double Clearance = VertexRadius + 1.25 + 1.25 + 3 + 1;
// Half the space between two rows of slots, or two columns, is the channel's middle.
constexpr double ColumnChannel = SlotStep / 2.0;
// A channel between two rows holds, from top to bottom, the arches of the upper row's edges,
// the routes from row to row, and the arches of the lower row's: an edge within a row stays
// on its own side of the channel, so that two rows never seem joined where they are not.
constexpr double LaneStepY = 1.6;
constexpr double LaneStepX = 2.5;
constexpr double LowestArch = 20;
constexpr double ArchStep = 3.3;
constexpr double DeepestBowInARow = 2 * (LowestArch + 3 * ArchStep);
constexpr double CornerRadius = 8;
// A Bézier circle's control arm, as a fraction of its radius.
constexpr double Arm = 0.55;

struct Vec {
  double x = 0;
  double y = 0;
};

Vec operator+(Vec a, Vec b) {
  return {a.x + b.x, a.y + b.y};
}
Vec operator-(Vec a, Vec b) {
  return {a.x - b.x, a.y - b.y};
}
Vec operator*(Vec a, double k) {
  return {a.x * k, a.y * k};
}
double length(Vec a) {
  return std::hypot(a.x, a.y);
}
Vec unit(Vec a) {
  double l = length(a);
  return l == 0 ? Vec{} : a * (1 / l);
}
Vec vec(Point p) {
  return {static_cast<double>(p.x), static_cast<double>(p.y)};
}
Vec onPixel(Vec a) {
  return {std::round(a.x), std::round(a.y)};
}

// A route as cubic Bézier pieces: its start, then three points a piece.
using Route = std::vector<Vec>;

void lineTo(Route& route, Vec to) {
  Vec from = route.back();
  if (length(to - from) < 0.5) return;
  route.push_back(from + (to - from) * (1.0 / 3));
  route.push_back(from + (to - from) * (2.0 / 3));
  route.push_back(to);
}

Vec cubicAt(const Vec* piece, double t) {
  double u = 1 - t;
  return piece[0] * (u * u * u) + piece[1] * (3 * u * u * t) + piece[2] * (3 * u * t * t) +
         piece[3] * (t * t * t);
}

Route onPixels(Route route) {
  for (Vec& point : route) point = onPixel(point);
  return route;
}

// The route's ends moved from the circles' centres to their outlines, one pixel short at the
// end for the arrow's tip, and every point on whole pixels.
Route trimmed(Route route) {
  auto toward = [](Vec from, Vec to, double by) { return from + unit(to - from) * by; };
  Vec start = route[0], end = route.back();
  Vec firstAim = length(route[1] - start) > 0 ? route[1] : route[2];
  Vec lastAim =
      length(route[route.size() - 2] - end) > 0 ? route[route.size() - 2] : route[route.size() - 3];
  route[0] = toward(start, firstAim, VertexRadius);
  route.back() = toward(end, lastAim, VertexRadius + 1);
  return onPixels(route);
}

bool keepsClear(const Route& route, Point from, Point to, const RouteArea& area) {
  for (std::size_t at = 0; at + 3 < route.size(); at += 3) {
    const Vec* piece = &route[at];
    double chord =
        length(piece[1] - piece[0]) + length(piece[2] - piece[1]) + length(piece[3] - piece[2]);
    int steps = std::max(16, static_cast<int>(chord));
    for (int i = 0; i <= steps; ++i) {
      Vec p = cubicAt(piece, static_cast<double>(i) / steps);
      if (p.x < 2 || p.y < 2 || p.x > area.right - 2 || p.y > area.bottom) return false;
      for (Point place : area.taken) {
        if ((place.x == from.x && place.y == from.y) || (place.x == to.x && place.y == to.y))
          continue;
        if (length(p - vec(place)) < Clearance) return false;
      }
    }
  }
  return true;
}

Route bow(Point from, Point to, double bowBy) {
  Vec a = vec(from), b = vec(to), d = b - a;
  Vec left = unit({d.y, -d.x});
  Vec control = (a + b) * 0.5 + left * bowBy;
  return {a, a + (control - a) * (2.0 / 3), b + (control - b) * (2.0 / 3), b};
}

// A line through `corners`, from the first's circle to the last's, rounded at each corner
// between, with every point on whole pixels.
Route roundedLine(std::vector<Vec> corners) {
  corners.front() = corners.front() + unit(corners[1] - corners.front()) * VertexRadius;
  Vec& end = corners.back();
  end = end + unit(corners[corners.size() - 2] - end) * (VertexRadius + 1);
  Route route = {corners[0]};
  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    Vec in = corners[i] - corners[i - 1], out = corners[i + 1] - corners[i];
    double r = std::min({CornerRadius, length(in) / 2, length(out) / 2});
    Vec enter = corners[i] - unit(in) * r, leave = corners[i] + unit(out) * r;
    lineTo(route, enter);
    route.push_back(enter + unit(in) * (r * Arm));
    route.push_back(leave - unit(out) * (r * Arm));
    route.push_back(leave);
  }
  lineTo(route, corners.back());
  return route;
}

// Up out of the row and down into it again (down and up for an edge leading left), an arch
// of one of four heights in the row's own side of the channel.
Route arch(Point from, Point to, int lane) {
  Vec a = vec(from), b = vec(to);
  double height = LowestArch + ArchStep * ((lane + 3) % 4);
  double y = b.x > a.x ? a.y - height : a.y + height;
  return roundedLine({a, {a.x, y}, {b.x, y}, b});
}

// The middle of the channel beside the row at `y`, on the side `down` or up: halfway to the
// next row of places there, or as far out as half a row's step.
double channelBeside(double y, bool down, const RouteArea& area) {
  double nearest = down ? 1e9 : -1e9;
  for (Point place : area.taken)
    if (down ? place.y > y && place.y < nearest : place.y < y && place.y > nearest)
      nearest = place.y;
  if (std::abs(nearest) < 1e9) return (y + nearest) / 2;
  return down ? y + RowStep / 2.0 : y - RowStep / 2.0;
}

// From one row to another: out of the start's row into the channel beside it, along that to a
// channel between columns, along that to the channel beside the end's row, and into the end:
// rows and columns of places have nothing between them.
Route channelRoute(Point from, Point to, const RouteArea& area, int lane) {
  Vec a = vec(from), b = vec(to);
  double laneY = lane * LaneStepY, laneX = lane * LaneStepX;
  bool down = b.y > a.y;
  double fromChannel = channelBeside(a.y, down, area) + laneY;
  double toChannel = channelBeside(b.y, !down, area) + laneY;
  if (std::abs(fromChannel - toChannel) < 1)
    return roundedLine({a, {a.x, fromChannel}, {b.x, fromChannel}, b});
  double column = b.x + (down ? ColumnChannel : -ColumnChannel) + laneX;
  return roundedLine(
      {a, {a.x, fromChannel}, {column, fromChannel}, {column, toChannel}, {b.x, toChannel}, b});
}

std::string svgNumber(double value) {
  return std::to_string(static_cast<int>(value));
}

// Appended piece by piece, which GCC 12 does not wrongly warn of as it does of a sum.
std::string pathData(const Route& route) {
  std::string d = "M";
  d.append(svgNumber(route[0].x)).append(" ").append(svgNumber(route[0].y));
  for (std::size_t at = 1; at + 2 < route.size(); at += 3) {
    d.append("C");
    for (std::size_t k = 0; k < 3; ++k) {
      if (k > 0) d.append(" ");
      d.append(svgNumber(route[at + k].x)).append(" ").append(svgNumber(route[at + k].y));
    }
  }
  return d;
}

// The route's d, and how low it reaches.
EdgeRoute drawn(const Route& route) {
  constexpr int Steps = 32;
  double lowest = 0;
  for (std::size_t at = 0; at + 3 < route.size(); at += 3)
    for (int i = 0; i <= Steps; ++i)
      lowest = std::max(lowest, cubicAt(&route[at], static_cast<double>(i) / Steps).y);
  return {pathData(route), static_cast<int>(std::ceil(lowest))};
}

}  // namespace

EdgeRoute edgeRoute(Point from, Point to, const RouteArea& area, int lane) {
  double distance = length(vec(to) - vec(from));
  if (from.y == to.y) {
    for (double by : {0.22 * distance, 0.12 * distance, 0.35 * distance, 0.5 * distance}) {
      Route route = trimmed(bow(from, to, by));
      if (by <= DeepestBowInARow && keepsClear(route, from, to, area)) return drawn(route);
    }
    return drawn(onPixels(arch(from, to, lane)));
  }
  // The left bows first, the usual one first; then the right, each of a depth no left bow has,
  // so that an edge and its reverse never share a curve.
  const double bows[] = {std::min(0.22 * distance, 90.0),
                         0.12 * distance,
                         0.35 * distance,
                         0.5 * distance,
                         -0.17 * distance,
                         -0.28 * distance,
                         -0.42 * distance};
  for (double by : bows) {
    Route route = trimmed(bow(from, to, by));
    if (keepsClear(route, from, to, area)) return drawn(route);
  }
  return drawn(onPixels(channelRoute(from, to, area, lane)));
}

std::string loopRoute(Point at) {
  constexpr double Pi = 3.14159265358979323846;
  Vec centre = vec(at);
  auto onCircle = [&](double degrees, double radius) {
    double angle = degrees * Pi / 180;
    return onPixel(centre + Vec{std::cos(angle), std::sin(angle)} * radius);
  };
  Route route = {onCircle(-130, VertexRadius), onCircle(-115, 34), onCircle(-65, 34),
                 onCircle(-50, VertexRadius + 1)};
  return pathData(route);
}
