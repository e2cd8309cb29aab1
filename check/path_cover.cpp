// The check body: every outcome, good or bad, is a verdict reported through reportVerdict, and
// the order of the tests is fixed (a repeat before an edge for each vertex, all paths before
// coverage, coverage before the jury's answer is read).
#include "check/path_cover.h"

#include "framework/cp866.h"
#include "framework/report.h"
#include "framework/start_up.h"

std::int16_t vertexCount;
bool edgeTable[MaxVertex + 1][MaxVertex + 1];

namespace {

bool isVertex(int v) {
  return v >= 1 && v <= MaxVertex;
}

Fault pathCoverFault(PathCoverFault kind, StreamRole file, std::int32_t first,
                     std::int32_t second = 0, std::int32_t third = 0) {
  return {.kind = kind, .file = file, .numbers = {first, second, third}};
}

}  // namespace

void readGraph() {
  vertexCount = inputStream.readInt();
  if (vertexCount < 0 || vertexCount > MaxVertex)
    inputStream.streamError("Неверное число вершин "_cp866 + intToText(vertexCount),
                            pathCoverFault(BadVertexCount, RoleInput, vertexCount));
  for (auto& row : edgeTable)
    for (bool& edge : row) edge = false;
  while (!inputStream.seekEof()) {
    std::int16_t from = inputStream.readInt();
    std::int16_t to = inputStream.readInt();
    // The start vertex is never a vertex of the input either.
    for (std::int16_t v : {from, to})
      if (!isVertex(v))
        inputStream.streamError("Неверный номер вершины "_cp866 + intToText(v),
                                pathCoverFault(BadVertexNumber, RoleInput, v));
    edgeTable[from][to] = true;
  }
  for (int v = 1; v <= vertexCount; ++v) edgeTable[StartVertex][v] = true;
}

void checkPaths() {
  bool visited[MaxVertex + 1] = {};
  std::int16_t pathCount = outputStream.readInt();
  for (int path = 1; path <= pathCount; ++path) {
    int current = StartVertex;
    do {
      int previous = current;
      current = outputStream.readInt();
      // A number outside the table is never a repeat; the edge test below rejects it.
      if (isVertex(current)) {
        if (visited[current])
          reportVerdict(
              VerdictWrongAnswer,
              "вершина "_cp866 + intToText(current) + " принадлевит нескольким путям"_cp866,
              pathCoverFault(RepeatedVertex, RoleOutput, current));
        visited[current] = true;
      }
      if (!isVertex(current) || !edgeTable[previous][current])
        reportVerdict(VerdictWrongAnswer,
                      "ребра ("_cp866 + intToText(previous) + ","_cp866 + intToText(current) +
                          ") не существует"_cp866,
                      pathCoverFault(MissingEdge, RoleOutput, previous, current, vertexCount));
    } while (!outputStream.seekEoln());
  }
  for (int v = 1; v <= vertexCount; ++v)
    if (!visited[v])
      reportVerdict(VerdictWrongAnswer,
                    "через вершину "_cp866 + intToText(v) + " не проходит ни одного пути"_cp866,
                    pathCoverFault(UncoveredVertex, RoleNone, v));
  std::int16_t juryCount = answerStream.readInt();
  if (juryCount == pathCount) reportVerdict(VerdictOk, Text());
  if (juryCount < pathCount)
    reportVerdict(
        VerdictWrongAnswer,
        "решение не оптимальное "_cp866 + intToText(pathCount) + ">"_cp866 + intToText(juryCount),
        pathCoverFault(NotOptimal, RoleNone, pathCount, juryCount));
  // The contestant beat the jury: the jury's answer is wrong.
  reportVerdict(
      VerdictFail,
      "решение больше ответа  "_cp866 + intToText(pathCount) + "<"_cp866 + intToText(juryCount),
      pathCoverFault(JuryBeaten, RoleAnswer, pathCount, juryCount));
}
