/*
 * Builds the graph line by line, checking each token before asking the reader for the next.
 * plainNumber checks the spelling, vertexNumber adds the range, and readStrictInput the layout of
 * the lines. A failed check ends the run through the reader's fault, so later code relies on the
 * values.
 */
#include "tools/strict_input.h"

#include <algorithm>
#include <string>

#include "check/path_cover.h"

std::int64_t plainNumber(const GraphFileReader& reader) {
  const std::string& token = reader.token();
  // A lone 0 passes, 007 does not.
  bool plain = token[0] != '0' || token.size() == 1;
  std::int64_t value = 0;
  // Only digits are added in, so that no other byte can drive the value below 0.
  for (char c : token) {
    // The cap is applied at each digit, so a long token cannot overflow the value.
    if (c < '0' || c > '9')
      plain = false;
    else
      value = std::min<std::int64_t>(value * 10 + (c - '0'), 1000000000);
  }
  if (!plain) reader.fault(reader.tokenStart(), "\"" + token + "\" is not a plain decimal number");
  return value;
}

int vertexNumber(const GraphFileReader& reader, int n) {
  std::int64_t v = plainNumber(reader);
  if (v < 1 || v > n)
    reader.fault(reader.tokenStart(), "vertex " + reader.token() + " is not in 1..n");
  return static_cast<int>(v);
}

Digraph readStrictInput(GraphFileReader& input) {
  Digraph graph;
  if (!input.nextLine()) input.fault(input.here(), "expected the number of vertices");
  // nextLine has refused an empty line and a leading space, so there is a token to read.
  input.nextToken();
  std::int64_t n = plainNumber(input);
  if (n < 1 || n > MaxVertex)
    input.fault(input.tokenStart(), "the number of vertices " + input.token() + " is not in 1..25");
  // The call that gives false also reads the LF, which nextLine requires.
  if (input.nextToken())
    input.fault(input.tokenStart(), "the number of vertices is not alone on its line");
  graph.size = static_cast<int>(n);
  for (std::int64_t edgeLines = 0; input.nextLine(); ++edgeLines) {
    if (edgeLines == MaxEdgeLines)
      input.fault(input.here(), "more than " + std::to_string(MaxEdgeLines) + " edge lines");
    input.nextToken();
    int from = vertexNumber(input, graph.size);
    Position fromAt = input.tokenStart();
    if (!input.nextToken()) input.fault(fromAt, "the edge has no target");
    int to = vertexNumber(input, graph.size);
    if (input.nextToken()) input.fault(input.tokenStart(), "a third number on an edge's line");
    addEdge(graph, from - 1, to - 1);
  }
  return graph;
}
