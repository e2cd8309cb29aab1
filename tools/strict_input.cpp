#include "tools/strict_input.h"

#include <algorithm>

#include "check/path_cover.h"

std::int64_t plainNumber(const GraphFileReader& reader) {
  const std::string& token = reader.token();
  bool plain = token[0] != '0' || token.size() == 1;
  std::int64_t value = 0;
  for (char c : token) {
    plain = plain && c >= '0' && c <= '9';
    value = std::min<std::int64_t>(value * 10 + (c - '0'), 1000000000);
  }
  if (!plain) reader.fault(reader.tokenStart(), "\"" + token + "\" is not a plain decimal number");
  return value;
}

Digraph readStrictInput(GraphFileReader& input) {
  Digraph graph;
  if (!input.next()) input.fault(input.here(), "expected the number of vertices");
  std::int64_t n = plainNumber(input);
  if (n < 1 || n > MaxVertex)
    input.fault(input.tokenStart(), "the number of vertices " + input.token() + " is not in 1..25");
  graph.size = static_cast<int>(n);
  while (input.next()) {
    std::int64_t from = plainNumber(input);
    Position fromAt = input.tokenStart();
    if (from < 1 || from > n) input.fault(fromAt, "vertex " + input.token() + " is not in 1..n");
    if (!input.next()) input.fault(fromAt, "the last edge has no target");
    std::int64_t to = plainNumber(input);
    if (to < 1 || to > n)
      input.fault(input.tokenStart(), "vertex " + input.token() + " is not in 1..n");
    addEdge(graph, static_cast<int>(from - 1), static_cast<int>(to - 1));
  }
  input.expectLineEndAtEnd();
  return graph;
}
