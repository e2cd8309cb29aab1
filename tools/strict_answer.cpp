/*
 * Checks an answer in one forward pass: the count, then any paths against the graph, and last the
 * count against the exact optimum, so the search runs only for an answer that passed everything
 * else. Vertices count from 1 in the file and from 0 in the masks.
 */
#include "tools/strict_answer.h"

#include <cstdint>
#include <string>

#include "tools/exact_cover.h"
#include "tools/strict_input.h"

namespace {

// The paths of a full output, from the line after the count, which `answer` has started.
void checkPaths(GraphFileReader& answer, const Digraph& graph, std::int64_t count,
                const std::string& countToken) {
  std::uint32_t covered = 0;
  std::int64_t paths = 0;
  do {
    // Tested before the line's tokens are read: with a count of 2, a third line faults at its
    // column 1.
    if (paths == count) answer.fault(answer.here(), "more paths than the count " + countToken);
    ++paths;
    int previous = -1;
    while (answer.nextToken()) {
      int v = vertexNumber(answer, graph.size) - 1;
      std::string shown = std::to_string(v + 1);
      if (covered >> v & 1)
        answer.fault(answer.tokenStart(), "vertex " + shown + " is already on a path");
      if (previous != -1 && !(graph.out[previous] >> v & 1))
        answer.fault(answer.tokenStart(),
                     "no edge from " + std::to_string(previous + 1) + " to " + shown);
      covered |= 1u << v;
      previous = v;
    }
  } while (answer.nextLine());
  // A surplus has already faulted in the loop, so only a shortage is left to test.
  if (paths < count) answer.fault(answer.here(), "fewer paths than the count " + countToken);
  for (int v = 0; v < graph.size; ++v)
    if (!(covered >> v & 1))
      answer.fault(answer.here(), "vertex " + std::to_string(v + 1) + " is on no path");
}

}  // namespace

void checkStrictAnswer(GraphFileReader& answer, const Digraph& graph,
                       const GraphFileReader& input) {
  if (!answer.nextLine()) answer.fault(answer.here(), "expected the number of paths");
  answer.nextToken();
  std::int64_t count = plainNumber(answer);
  // Place and text are saved here because reading the paths overwrites the reader's current token.
  Position countAt = answer.tokenStart();
  std::string countToken = answer.token();
  if (answer.nextToken())
    answer.fault(answer.tokenStart(), "the number of paths is not alone on its line");
  if (answer.nextLine()) checkPaths(answer, graph, count, countToken);
  std::int64_t optimum = static_cast<std::int64_t>(exactCover(graph, input).size());
  if (count != optimum)
    answer.fault(countAt, "the jury's count " + countToken + " is not the optimum " +
                              std::to_string(optimum));
}
