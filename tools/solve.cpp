// solve: an optimal output for a test, in the contestant's format (k, then k paths, one a
// line), so that problem setters can make and check the jury's answers. Call:
// solve INPUT [--count]; with --count only k. The input is read exactly as the checker reads
// it, so a bad input gets the checker's failures.
#include <cstring>
#include <string>

#include "check/path_cover.h"
#include "framework/start_up.h"
#include "platform/platform.h"
#include "tools/min_path_cover.h"

// Beyond 0, 1 and 2.
const int platform::CrashExitStatus = 3;

int main(int argc, char** argv) {
  platform::startUp(argc, argv);
  int count = platform::argumentCount();
  bool countOnly = count == 2 && std::strcmp(platform::argument(2), "--count") == 0;
  if (count != 1 && !countOnly) {
    const char usage[] = "usage: solve INPUT [--count]\n";
    platform::writeStandardError(usage, sizeof usage - 1);
    platform::endProcess(2);
  }
  inputStream.open(platform::argument(1), RoleInput);
  readGraph();
  // Only edges between vertices of the graph can join them into paths.
  std::uint32_t out[MaxVertex + 1] = {};
  for (int from = 1; from <= vertexCount; ++from)
    for (int to = 1; to <= vertexCount; ++to)
      if (edgeTable[from][to]) out[from] |= 1u << to;
  PathCover cover = minimumPathCover(vertexCount, out);

  std::string text = std::to_string(cover.paths.size()) + "\n";
  for (const std::vector<int>& path : countOnly ? std::vector<std::vector<int>>() : cover.paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) text += ' ';
      text += std::to_string(path[i]);
    }
    text += '\n';
  }
  if (!platform::writeStandardOutput(text.data(), text.size())) {
    const char message[] = "standard output: cannot write\n";
    platform::writeStandardError(message, sizeof message - 1);
    platform::endProcess(1);
  }
  platform::endProcess(0);
}
