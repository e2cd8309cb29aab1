// The geometry of a picture as drawn: every edge's curve (the faint edges, the paths' segments
// and a fault's arrow) against every vertex's circle, so that a test can see an edge that seems
// to meet a vertex it does not touch.
#pragma once

#include <string>
#include <vector>

#include "tests/support/xml_tree.h"

// Each edge that comes closer than `margin` px, stroke to stroke, to a vertex's circle other
// than the ones it starts and ends at, described as "path d passes N px from circle id".
std::vector<std::string> edgesNearOtherCircles(const XmlElement& root, double margin);
