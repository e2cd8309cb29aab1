// The routes of the faint edges: a curve from one vertex's circle to another's that keeps clear
// of every other circle drawn, so that no edge seems to meet a vertex it does not touch. The
// places are those of row_layout.h, on slots of a grid, which leaves channels between its rows
// and its columns that a route can always take.
#pragma once

#include <string>
#include <vector>

#include "drawing/row_layout.h"

// What every route stays inside of, and clear of.
struct RouteArea {
  // Every place with a circle or a box on it, the route's own two ends among them.
  std::vector<Point> taken;
  // Where a bow must stay within; an arch below the last row may go further.
  int right = 0;
  int bottom = 0;
};

struct EdgeRoute {
  std::string d;   // an SVG path's
  int lowest = 0;  // the greatest y it reaches
};

// An SVG path's d from `from` to `to`: a bow to the left of the way when it keeps clear, so that
// the two edges between a pair of vertices part; otherwise an arch beside the row, or a route
// through the channels from row to row, in one of a few lanes chosen by `lane` (-3..3), so
// that routes along a channel seldom lie on each other.
EdgeRoute edgeRoute(Point from, Point to, const RouteArea& area, int lane);

// A loop, drawn small above its vertex.
std::string loopRoute(Point at);
