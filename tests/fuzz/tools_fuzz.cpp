// Fuzz target: validate's reading and checking of any input and answer, against a plain check of
// the same rules written here apart from the tools' reader. Layout: a flags byte (1: with an
// answer), then the input and the answer, separated by the byte 0x1E.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "solver/min_path_cover.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/in_process.h"
#include "tools/graph_file_reader.h"
#include "tools/strict_answer.h"
#include "tools/strict_input.h"

namespace {

constexpr char Separator = 0x1E;
// Up to here the optimum is found by the plain program below; beyond, by the solver.
constexpr int PlainOptimumLimit = 10;

// The lines of a text that ends with an LF, without their LFs; false for any other text.
bool linesOf(const std::string& text, std::vector<std::string>& lines) {
  if (text.empty() || text.back() != '\n') return false;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return true;
}

// The words of a line between single spaces; false when any is empty.
bool wordsOf(const std::string& line, std::vector<std::string>& words) {
  std::size_t start = 0;
  for (;;) {
    std::size_t end = line.find(' ', start);
    words.push_back(line.substr(start, end - start));
    if (words.back().empty()) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

// A plain decimal number in 1..max, or -1.
int numberIn(const std::string& word, int max) {
  if (word.empty() || word.size() > 2 || word[0] == '0') return -1;
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= max ? value : -1;
}

struct PlainGraph {
  int n = 0;
  bool edge[26][26] = {};
};

bool plainInput(const std::string& text, PlainGraph& graph) {
  std::vector<std::string> lines, words;
  if (!linesOf(text, lines) || !wordsOf(lines[0], words) || words.size() != 1) return false;
  graph.n = numberIn(words[0], 25);
  if (graph.n < 1) return false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    words.clear();
    if (!wordsOf(lines[i], words) || words.size() != 2) return false;
    int from = numberIn(words[0], graph.n), to = numberIn(words[1], graph.n);
    if (from < 1 || to < 1) return false;
    graph.edge[from][to] = true;
  }
  return true;
}

// The least number of paths: an order of all the vertices breaks into as many runs along edges
// as the paths of some cover, and each cover gives such an order.
int plainOptimum(const PlainGraph& graph) {
  const int n = graph.n;
  std::vector<std::vector<int>> runs(1u << n, std::vector<int>(n, n + 1));
  for (int v = 0; v < n; ++v) runs[1u << v][v] = 1;
  for (std::uint32_t set = 1; set < 1u << n; ++set)
    for (int last = 0; last < n; ++last) {
      if (runs[set][last] > n) continue;
      for (int next = 0; next < n; ++next) {
        if (set >> next & 1) continue;
        int count = runs[set][last] + (graph.edge[last + 1][next + 1] ? 0 : 1);
        int& entry = runs[set | 1u << next][next];
        entry = std::min(entry, count);
      }
    }
  std::vector<int>& whole = runs[(1u << n) - 1];
  return *std::min_element(whole.begin(), whole.end());
}

int optimumOf(const PlainGraph& graph) {
  if (graph.n <= PlainOptimumLimit) return plainOptimum(graph);
  Digraph digraph;
  digraph.size = graph.n;
  for (int a = 1; a <= graph.n; ++a)
    for (int b = 1; b <= graph.n; ++b)
      if (graph.edge[a][b]) addEdge(digraph, a - 1, b - 1);
  return static_cast<int>(minimumPathCover(digraph).size());
}

// The count alone, or the count and as many paths that cover every vertex once along edges;
// the count the least.
bool plainAnswer(const std::string& text, const PlainGraph& graph) {
  std::vector<std::string> lines, words;
  if (!linesOf(text, lines) || !wordsOf(lines[0], words) || words.size() != 1) return false;
  int count = numberIn(words[0], 99);
  if (count < 1 || count != optimumOf(graph)) return false;
  if (lines.size() == 1) return true;
  if (lines.size() != static_cast<std::size_t>(count) + 1) return false;
  bool covered[26] = {};
  for (std::size_t i = 1; i < lines.size(); ++i) {
    words.clear();
    if (!wordsOf(lines[i], words)) return false;
    int previous = 0;
    for (const std::string& word : words) {
      int v = numberIn(word, graph.n);
      if (v < 1 || covered[v] || (previous != 0 && !graph.edge[previous][v])) return false;
      covered[v] = true;
      previous = v;
    }
  }
  return std::count(covered + 1, covered + 1 + graph.n, true) == graph.n;
}

// The part of the fuzz input up to the next separator, or to its end.
std::string nextPart(const char*& at, const char* end) {
  const char* stop = static_cast<const char*>(memchr(at, Separator, end - at));
  if (stop == nullptr) stop = end;
  std::string part(at, stop);
  at = stop == end ? end : stop + 1;
  return part;
}

// Where a fault's "LINE:COLUMN: what" places it in the file, as an offset: on a line of it, or
// the one after its last LF, at most one column past that line's end; npos for any other place.
// `what` receives the rest.
std::size_t offsetOfPlace(const std::string& place, const std::string& file, std::string& what) {
  auto digits = [](const std::string& text) {
    return !text.empty() && text.size() <= 9 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  std::size_t colon = place.find(':');
  std::size_t end = place.find(": ", colon == std::string::npos ? colon : colon + 1);
  if (end == std::string::npos) return std::string::npos;
  std::string line = place.substr(0, colon), column = place.substr(colon + 1, end - colon - 1);
  if (!digits(line) || !digits(column)) return std::string::npos;
  what = place.substr(end + 2);
  long lineNumber = std::stol(line), columnNumber = std::stol(column);
  std::size_t start = 0;
  for (long i = 1; i < lineNumber; ++i) {
    start = file.find('\n', start);
    if (start == std::string::npos) return std::string::npos;
    ++start;
  }
  std::size_t lineEnd = std::min(file.find('\n', start), file.size());
  if (lineNumber < 1 || columnNumber < 1 ||
      static_cast<std::size_t>(columnNumber) > lineEnd - start + 1)
    return std::string::npos;
  return start + static_cast<std::size_t>(columnNumber) - 1;
}

// Whether the fault quotes a number from its place (a vertex, n, the count, an edge's second
// vertex), and which.
bool quotesNumber(const std::string& what, std::string& number) {
  const char* const forms[][2] = {{"the number of vertices ", " is not in 1..25"},
                                  {"the jury's count ", " is not the optimum "},
                                  {"vertex ", " is not in 1..n"},
                                  {"vertex ", " is already on a path"},
                                  {"no edge from ", ""}};
  for (const auto& [before, after] : forms) {
    std::size_t end = *after == '\0' ? what.size() : what.find(after);
    if (!startsWith(what, before) || end == std::string::npos) continue;
    std::size_t start = *after == '\0' ? what.rfind(' ') + 1 : std::strlen(before);
    number = what.substr(start, end - start);
    return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  bool withAnswer = data[0] & 1;
  const char* at = reinterpret_cast<const char*>(data + 1);
  const char* end = reinterpret_cast<const char*>(data + size);
  std::string input = nextPart(at, end), answer = nextPart(at, end);
  const std::string& folder = scratchFolder();
  const std::string inputName = folder + "/input", answerName = folder + "/answer";
  writeFile(inputName, input.data(), input.size());
  writeFile(answerName, answer.data(), answer.size());

  RunEnd run = runInProcess([&] {
    GraphFileReader inputReader(inputName.c_str());
    Digraph graph = readStrictInput(inputReader);
    if (!withAnswer) return;
    GraphFileReader answerReader(answerName.c_str());
    checkStrictAnswer(answerReader, graph, inputReader);
  });

  PlainGraph graph;
  bool inputValid = plainInput(input, graph);
  bool answerValid = !withAnswer || (inputValid && plainAnswer(answer, graph));
  if (!run.ended) {
    FUZZ_CHECK(inputValid && answerValid);
    FUZZ_CHECK(run.console.empty());
    return 0;
  }
  // One line of clean text that names the file at fault, the first one the plain check rejects,
  // and a place in it.
  FUZZ_CHECK(run.status == 1);
  FUZZ_CHECK(isSafeConsoleText(run.console));
  FUZZ_CHECK(!run.console.empty() && run.console.find('\n') == run.console.size() - 1);
  FUZZ_CHECK(run.console.find('\r') == std::string::npos);
  FUZZ_CHECK(!(inputValid && answerValid));
  const std::string& named = inputValid ? answerName : inputName;
  FUZZ_CHECK(startsWith(run.console, named + ":"));
  const std::string& file = inputValid ? answer : input;
  std::string what;
  std::size_t offset = offsetOfPlace(run.console.substr(named.size() + 1), file, what);
  FUZZ_CHECK(offset != std::string::npos);
  // A number quoted is the one that stands there, whole.
  std::string number;
  if (quotesNumber(what.substr(0, what.size() - 1), number)) {
    FUZZ_CHECK(!number.empty());
    FUZZ_CHECK(file.compare(offset, number.size(), number) == 0);
    std::size_t after = offset + number.size();
    FUZZ_CHECK(after == file.size() || file[after] == ' ' || file[after] == '\n');
  }
  return 0;
}
