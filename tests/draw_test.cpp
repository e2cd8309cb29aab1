// draw on real processes, its pictures read back by an XML parser: for each fault the checker
// finds in an output, the picture names it in its caption and marks it with elements of the
// right kind, shows every vertex once and every path that was read, and uses nothing beyond a
// short list of elements and attributes that any SVG sanitizer keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drawing/svg_writer.h"
#include "tests/support/picture_geometry.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xml_tree.h"

namespace {

// PROGRAMS_DIR is a macro the build must define as a string literal naming the directory that
// holds the built programs. The tests start the program itself, so they see just what a user sees:
// exit status, both output streams and written files.
const std::string Draw = std::string(PROGRAMS_DIR) + "/draw";

// What a picture may hold. Written from what a picture of a graph needs: no script, no style
// sheet, no link, no image, no foreign content.
const std::set<std::string> AllowedElements = {"svg", "title", "desc",   "defs", "marker",
                                               "g",   "path",  "circle", "rect", "text"};
// The list leaves out style, class, href and event handlers. A drawing change that brings in an
// attribute fails wellFormedPicture until the name is added here, which is the moment to ask
// whether sanitizers keep it.
const std::set<std::string> AllowedAttributes = {"xmlns",
                                                 "version",
                                                 "width",
                                                 "height",
                                                 "viewBox",
                                                 "font-family",
                                                 "font-size",
                                                 "id",
                                                 "refX",
                                                 "refY",
                                                 "markerUnits",
                                                 "markerWidth",
                                                 "markerHeight",
                                                 "orient",
                                                 "d",
                                                 "fill",
                                                 "stroke",
                                                 "stroke-width",
                                                 "stroke-opacity",
                                                 "stroke-dasharray",
                                                 "marker-end",
                                                 "cx",
                                                 "cy",
                                                 "r",
                                                 "x",
                                                 "y",
                                                 "text-anchor"};

// Runs in the test's own directory, so arguments can be bare names such as "input". Messages then
// hold no temporary path, and the tests can compare them as fixed text.
ProcessRun draw(const TempDir& dir, const std::vector<std::string>& arguments) {
  RunOptions options;
  options.workingDirectory = dir.path();
  // The first entry is the name the program sees as its own; which executable runs is decided by
  // the separate first argument of runProcess.
  std::vector<std::string> argv = {"draw"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return runProcess(Draw, argv, options);
}

// Parses the picture and checks what every picture must be; the root, or nothing.
std::optional<XmlElement> wellFormedPicture(const std::string& svg) {
  std::string error;
  std::optional<XmlElement> root = parseXml(svg, &error);
  EXPECT_TRUE(root.has_value()) << error;
  // The failure is already recorded above, and reading on through an empty optional would be
  // undefined. gtest's ASSERT macros need a function that returns void, so this one hands back the
  // empty result, and callers test it before they use it.
  if (!root) return root;
  EXPECT_EQ(root->name, "svg");
  for (const XmlElement* element : root->all()) {
    EXPECT_TRUE(AllowedElements.count(element->name)) << element->name;
    for (const auto& [name, value] : element->attributes) {
      EXPECT_TRUE(AllowedAttributes.count(name)) << element->name << " " << name;
      // A reference may only be to the picture's own markers.
      if (value.find("url(") != std::string::npos) {
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the value begins with "url(#". A reference further along in a value, or one to
        // another document, fails.
        EXPECT_EQ(value.rfind("url(#", 0), 0u) << value;
      }
      // The namespace declaration is itself a web address and has to hold "//". In other
      // attributes those two characters would mean a reference to something outside the picture.
      if (name != "xmlns") {
        EXPECT_EQ(value.find("//"), std::string::npos) << name << "=" << value;
      }
    }
  }
  return root;
}

// An id such as "path12": the prefix, then digits alone.
bool isNumbered(const XmlElement& element, const std::string& prefix) {
  // The digits matter because prefixes are short: the group with the id "vertices" also starts
  // with "v", but leaves "ertices" and is refused. A bare "path" leaves an empty string, which is
  // refused too. "path12" leaves "12" and passes.
  auto id = element.attributes.find("id");
  if (id == element.attributes.end() || id->second.rfind(prefix, 0) != 0) return false;
  std::string digits = id->second.substr(prefix.size());
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

// The path groups, "path1", "path2", ... in order.
std::vector<const XmlElement*> pathGroups(const XmlElement& root) {
  // The pointers lead into the tree of `root`, so the parsed picture has to outlive the list.
  std::vector<const XmlElement*> groups;
  for (const XmlElement* element : root.all())
    if (isNumbered(*element, "path")) groups.push_back(element);
  return groups;
}

// Only text elements directly below the root count as caption lines. The numbers that label the
// paths are text as well, but they sit inside the path groups and so stay out.
std::vector<std::string> captionLines(const XmlElement& root) {
  std::vector<std::string> lines;
  for (const auto& child : root.children)
    if (child->name == "text") lines.push_back(child->text);
  return lines;
}

// The kinds of element that mark the fault, in order; the fault's own element for a caption.
std::vector<std::string> faultKinds(const XmlElement& root) {
  const XmlElement* fault = root.byId("fault");
  // No element with the id "fault" gives an empty list, which is what the accepted case expects. A
  // group gives the names of its direct children, so a bad first vertex can be told from a bad
  // edge: {"rect"} against {"path", "rect"}.
  if (fault == nullptr) return {};
  if (fault->name != "g") return {fault->name};
  std::vector<std::string> kinds;
  for (const auto& child : fault->children) kinds.push_back(child->name);
  return kinds;
}

// Two checks that need each other: the loop finds a circle for each id from v1 to vn, and the
// count then rules out extras, such as a second v3 or a v26 among 25. The ASSERT leaves only this
// helper, so the calling test goes on after a failure here.
void expectEveryVertexOnce(const XmlElement& root, int n) {
  for (int v = 1; v <= n; ++v) {
    std::string id = "v";
    id += std::to_string(v);
    const XmlElement* vertex = root.byId(id);
    ASSERT_NE(vertex, nullptr) << "vertex " << v;
    EXPECT_EQ(vertex->name, "circle") << "vertex " << v;
  }
  int circles = 0;
  // The test result adds 0 or 1. Elements are counted whatever their kind, so a numbered id on
  // something other than a circle also upsets the total.
  for (const XmlElement* element : root.all()) circles += isNumbered(*element, "v");
  EXPECT_EQ(circles, n);
}

// 1 -> 2 -> 3 -> 4, and 4 -> 1: one path covers it.
const std::string Input = "4\n1 2\n2 3\n3 4\n4 1\n";

// One run of draw on the graph in `Input`, with the output to be judged and what the picture must
// then show. `withAnswer` decides whether the answer file is named on the command line; without it
// the program has to find the optimum, 1, by itself.
struct FaultCase {
  const char* label;
  std::string output;
  bool withAnswer;
  std::string caption;
  std::vector<std::string> faultKinds;
  // The numbers the path groups' titles list, as read before the fault.
  std::vector<std::string> pathTitles;
};

// clang-format off
const FaultCase FaultCases[] = {
    {"accepted", "1\n1 2 3 4\n", true,
     "accepted: 1 path", {}, {"path 1: 1 2 3 4"}},
    {"missing edge", "2\n1 2\n4 3\n", true,
     "wrong answer: line 3: there is no edge 4 -> 3", {"path"}, {"path 1: 1 2", "path 2: 4 3"}},
    {"path starting at no vertex", "1\n7 1\n", true,
     "wrong answer: line 2: a path starts at 7, but the vertices are 1..4", {"rect"},
     {"path 1: 7 1"}},
    {"edge to no vertex", "1\n1 2 9\n", true,
     "wrong answer: line 2: there is no edge 2 -> 9", {"path", "rect"}, {"path 1: 1 2 9"}},
    {"repeated vertex", "2\n1 2 3\n4 3\n", true,
     "wrong answer: line 3: vertex 3 is visited twice", {"circle", "circle"},
     {"path 1: 1 2 3", "path 2: 4 3"}},
    {"repeated on its own path", "1\n4 1 2 3 4\n", true,
     "wrong answer: line 2: vertex 4 is visited twice", {"circle", "circle"},
     {"path 1: 4 1 2 3 4"}},
    {"uncovered vertex", "1\n1 2 3\n", true,
     "wrong answer: vertex 4 is on no path", {"circle"}, {"path 1: 1 2 3"}},
    {"not optimal", "2\n1 2\n3 4\n", true,
     "wrong answer: 2 paths, but 1 is enough", {"text"}, {"path 1: 1 2", "path 2: 3 4"}},
    {"not optimal, the optimum standing for the answer", "2\n1 2\n3 4\n", false,
     "wrong answer: 2 paths, but 1 is enough", {"text"}, {"path 1: 1 2", "path 2: 3 4"}},
    {"extra output", "1\n1 2 3 4\n5\n", true,
     "presentation error: line 3, column 1: more output after the last path", {"text"},
     {"path 1: 1 2 3 4"}},
    {"malformed token", "1\n1 2 x\n", true,
     "presentation error: line 2, column 5: expected an integer, found \"x\"", {"rect", "text"},
     {"path 1: 1 2"}},
    {"malformed count", "one\n", true,
     "presentation error: line 1, column 1: expected an integer, found \"one\"", {"rect", "text"},
     {"path 1:"}},
    {"malformed count after a byte-order mark", "\xEF\xBB\xBF" "1\n1 2 3 4\n", true,
     "presentation error: line 1, column 1: expected an integer, found \"\\xEF\\xBB\\xBF1\"",
     {"rect", "text"}, {"path 1:", "path 2: 1 2 3 4"}},
    {"output ending early", "2\n1 2 3 4\n", true,
     "presentation error: expected an integer after line 2, found the end of the output",
     {"rect", "text"}, {"path 1: 1 2 3 4", "path 2:"}},
};
// clang-format on

TEST(Draw, EachFaultIsNamedAndMarkedWhereTheCheckerFindsIt) {
  for (const FaultCase& c : FaultCases) {
    SCOPED_TRACE(c.label);
    // A fresh directory for each case, so no file of an earlier case can be picked up.
    TempDir dir;
    dir.write("input", Input);
    dir.write("output", c.output);
    dir.write("answer", "1\n");
    std::vector<std::string> files = {"input", "output"};
    if (c.withAnswer) files.push_back("answer");
    ProcessRun run = draw(dir, files);
    // A wrong or malformed output is still a successful run: the fault belongs in the picture, not
    // in the exit status or on standard error.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    std::optional<XmlElement> root = wellFormedPicture(run.standardOutput);
    // The missing picture has already been reported as a failure; the remaining cases still run.
    if (!root) continue;
    std::vector<std::string> caption = captionLines(*root);
    ASSERT_FALSE(caption.empty());
    // Only the first line is the verdict. Further caption lines may follow, such as the note on
    // dashed marks that a later test checks.
    EXPECT_EQ(caption[0], c.caption);
    EXPECT_EQ(faultKinds(*root), c.faultKinds);
    // For faults that have no place among the vertices, the caption line itself carries the id
    // "fault", so its text must be the whole verdict. Where the kinds are {"rect", "text"} the
    // fault is a group, and this check does not apply.
    if (c.faultKinds.size() == 1 && c.faultKinds[0] == "text") {
      EXPECT_EQ(root->byId("fault")->text, c.caption);
    }
    std::vector<std::string> titles;
    for (const XmlElement* group : pathGroups(*root)) {
      ASSERT_FALSE(group->children.empty());
      EXPECT_EQ(group->children[0]->name, "title");
      titles.push_back(group->children[0]->text);
    }
    // Paths appear even when they are empty. Output "2\n1 2 3 4\n" promises two paths and holds
    // one, so the titles are "path 1: 1 2 3 4" and "path 2:".
    EXPECT_EQ(titles, c.pathTitles);
    // Some outputs name 7 or 9, which are no vertices of this graph. Their places must not take
    // ids such as v7 or v9, or the count would come to more than 4.
    expectEveryVertexOnce(*root, 4);
    // Comparing with an empty list, rather than asking whether the result is empty, makes a
    // failure print the entries found.
    EXPECT_EQ(edgesNearOtherCircles(*root, 3), std::vector<std::string>{});
  }
}

// The marks drawn dashed, by id, and the places of numbers that are no vertex among them.
std::vector<std::string> dashedMarks(const XmlElement& root) {
  std::vector<std::string> ids;
  // Looks only below the element with the id "vertices", which the picture must have, so dashed
  // lines of paths do not count. A dash pattern of "none" is a solid outline. A dashed mark
  // without an id makes at() throw, which gtest reports as a failure.
  for (const XmlElement* element : root.byId("vertices")->all()) {
    auto dashes = element->attributes.find("stroke-dasharray");
    if (dashes != element->attributes.end() && dashes->second != "none")
      ids.push_back(element->attributes.at("id"));
  }
  return ids;
}

// What the output holds after the fault is drawn too, dashed, with a line of the caption that
// says so; only a vertex the output never names is on no path.
TEST(Draw, WhatFollowsTheFaultIsDrawnDashed) {
  // Compared as a whole caption line, so the wording here and in the program must change together.
  const std::string note =
      "Dashed: what the output holds after the fault, read for this picture alone";
  struct Case {
    const char* label;
    std::string output;
    std::vector<std::string> pathTitles;
    std::vector<std::string> dashed;
    bool onNoPath;
  };
  // In the first case 1 -> 3 is the fault, because the graph has no such edge. Vertex 3 belongs to
  // the fault and stays solid, while 4 and 2 are read after it and are dashed. In the fourth case
  // vertex 3 already has its circle when it comes again, so the second visit gets a mark of its
  // own, at2-1; vertices 2 and 4 are never named, hence `onNoPath`.
  const Case cases[] = {
      {"a missing edge, then a path",
       "2\n1 3 4\n2\n",
       {"path 1: 1 3 4", "path 2: 2"},
       {"v4", "v2"},
       false},
      {"a malformed token within a path",
       "1\n1 2 x 3 4\n",
       {"path 1: 1 2 3 4"},
       {"v3", "v4"},
       false},
      {"a repeated vertex, then one more",
       "2\n1 2 3\n3 4\n",
       {"path 1: 1 2 3", "path 2: 3 4"},
       {"v4"},
       false},
      {"a missing edge, then a vertex twice",
       "2\n1 3\n3\n",
       {"path 1: 1 3", "path 2: 3"},
       {"at2-1"},
       true},
      {"paths beyond the count are not read on", "1\n1 3\n2\n", {"path 1: 1 3"}, {}, true},
      {"a vertex on no path", "1\n1 2 3\n", {"path 1: 1 2 3"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TempDir dir;
    dir.write("input", Input);
    dir.write("output", c.output);
    ProcessRun run = draw(dir, {"input", "output"});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    std::optional<XmlElement> root = wellFormedPicture(run.standardOutput);
    ASSERT_TRUE(root);
    std::vector<std::string> titles;
    for (const XmlElement* group : pathGroups(*root)) titles.push_back(group->children[0]->text);
    EXPECT_EQ(titles, c.pathTitles);
    EXPECT_EQ(dashedMarks(*root), c.dashed);
    std::vector<std::string> caption = captionLines(*root);
    // Checks both directions: the note is the last caption line where dashed marks are expected,
    // and is not where none are.
    EXPECT_EQ(!c.dashed.empty(), caption.back() == note) << caption.back();
    // The angle brackets make the match an element's entire text, so a caption such as "vertex 4
    // is on no path" does not count as the label.
    EXPECT_EQ(run.standardOutput.find(">on no path<") != std::string::npos, c.onNoPath);
    expectEveryVertexOnce(*root, 4);
    EXPECT_EQ(edgesNearOtherCircles(*root, 3), std::vector<std::string>{});
  }
}

// A circle's centre, by id.
std::pair<int, int> centreOf(const XmlElement& root, const std::string& id) {
  const XmlElement* circle = root.byId(id);
  // An unknown id gives -1, -1 without a failure of its own. stoi below keeps only the whole part
  // of a coordinate.
  if (circle == nullptr) return {-1, -1};
  return {std::stoi(circle->attributes.at("cx")), std::stoi(circle->attributes.at("cy"))};
}

// Each path carries its number in its colour; a path never starts in a row that a long path
// before it goes on in from right to left, where it would read backwards inside that one.
TEST(Draw, EveryPathIsToldFromEveryOther) {
  std::string input = "25\n";
  // A chain of 24 edges from 1 to 25, so the long path in the output follows real edges.
  for (int v = 1; v < 25; ++v) input += std::to_string(v) + " " + std::to_string(v + 1) + "\n";
  TempDir dir;
  dir.write("input", input);
  // 15 vertices: 13 in the first row, 2 going on right to left in the second; then short paths.
  std::string output = "11\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n";
  // Ten paths of one vertex each, 16 to 25, which with the long one make the 11 announced in the
  // first line.
  for (int v = 16; v <= 25; ++v) output += std::to_string(v) + "\n";
  dir.write("output", output);
  ProcessRun run = draw(dir, {"input", "output"});
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  std::optional<XmlElement> root = wellFormedPicture(run.standardOutput);
  ASSERT_TRUE(root);
  std::vector<const XmlElement*> groups = pathGroups(*root);
  ASSERT_EQ(groups.size(), 11u);
  std::set<std::string> labels;
  for (std::size_t p = 0; p < groups.size(); ++p) {
    std::vector<std::string> texts;
    for (const auto& child : groups[p]->children)
      if (child->name == "text") texts.push_back(child->text);
    // Exactly one text in the group, and it is the path's number counted from 1.
    EXPECT_EQ(texts, std::vector<std::string>{std::to_string(p + 1)});
    // The label must be the last child of its group, and its fill must be the colour the group
    // sets as its stroke, so that number and line can be matched by eye.
    EXPECT_EQ(groups[p]->children.back()->attributes.at("fill"),
              groups[p]->attributes.at("stroke"));
  }
  auto [x14, y14] = centreOf(*root, "v14");
  auto [x15, y15] = centreOf(*root, "v15");
  EXPECT_GT(x14, x15) << "the long path's second row reads right to left";
  // SVG's y grows downwards, so a greater y means a lower row. Vertex 16 starts the second path
  // and must lie below the row where the long path ends.
  EXPECT_GT(centreOf(*root, "v16").second, y15);
  EXPECT_EQ(edgesNearOtherCircles(*root, 3), std::vector<std::string>{});
}

// A loop is a small loop on its vertex: a faint curve that starts and ends on its circle.
TEST(Draw, LoopsAreDrawnOnTheirVerticesAndTheCaptionSaysSo) {
  TempDir dir;
  // Five lines, of which 1 1 and 3 3 are loops and the second 1 2 is a repeat. Four distinct edges
  // are left to draw: 1-1, 1-2, 2-3 and 3-3.
  dir.write("input", "3\n1 1\n1 2\n1 2\n2 3\n3 3\n");
  ProcessRun run = draw(dir, {"input"});
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  std::optional<XmlElement> root = wellFormedPicture(run.standardOutput);
  ASSERT_TRUE(root);
  std::string caption;
  // Joining the lines with spaces keeps the test independent of where the caption breaks. It also
  // leaves a space at the end, which the expected text has too.
  for (const std::string& line : captionLines(*root)) caption += line + " ";
  EXPECT_EQ(caption,
            "n = 3, 5 edges Of the 5 edges listed, 2 are loops, drawn as small loops on their "
            "vertices, and 1 repeats an edge listed before, drawn once. ");
  std::vector<std::string> loops;
  for (const auto& edge : root->byId("edges")->children) {
    std::string d = edge->attributes.at("d");
    // Finds the space before the last x. In data ending in "34 50" the inner search finds the
    // space before 50, and the outer one, starting a character earlier, finds the one before 34.
    // This relies on the data ending in an x and a y parted by single spaces.
    std::size_t end = d.rfind(' ', d.rfind(' ') - 1);
    // Dropping the first character skips the move command's letter; stoi then stops at the first
    // character that is not part of the number.
    int x0 = std::stoi(d.substr(1)), xEnd = std::stoi(d.substr(end + 1));
    // Both ends within a circle's width of each other: on one circle.
    if (std::abs(x0 - xEnd) < 2 * 12) loops.push_back(d);
  }
  EXPECT_EQ(loops.size(), 2u);
  EXPECT_EQ(root->byId("edges")->children.size(), 4u);
  EXPECT_EQ(edgesNearOtherCircles(*root, 3), std::vector<std::string>{});
}

TEST(Draw, TheGraphAloneOrWithAnOptimalCover) {
  TempDir dir;
  dir.write("input", "5\n1 2\n2 3\n4 5\n");
  ProcessRun graph = draw(dir, {"input"});
  // The relative name after -o is resolved in the test's directory, where dir.read finds the file
  // below. With -o the picture goes to the file alone, so standard output must stay empty.
  ProcessRun cover = draw(dir, {"--cover", "input", "-o", "cover.svg"});
  ASSERT_EQ(graph.exitStatus, 0);
  ASSERT_EQ(cover.exitStatus, 0);
  EXPECT_EQ(cover.standardOutput, "");
  std::optional<XmlElement> plain = wellFormedPicture(graph.standardOutput);
  std::optional<XmlElement> covered = wellFormedPicture(dir.read("cover.svg"));
  ASSERT_TRUE(plain && covered);
  expectEveryVertexOnce(*plain, 5);
  expectEveryVertexOnce(*covered, 5);
  EXPECT_TRUE(pathGroups(*plain).empty());
  // No edge leads from 1, 2, 3 to 4, 5 or back, so the best cover is 1 2 3 and 4 5.
  EXPECT_EQ(pathGroups(*covered).size(), 2u);
  EXPECT_EQ(captionLines(*covered), std::vector<std::string>{"n = 5, 3 edges, optimum 2 paths"});
  // Without an output there is nothing to judge, so no element may carry the fault's id.
  EXPECT_EQ(plain->byId("fault"), nullptr);
}

TEST(Draw, TheLargestGraphIsSmallAndTheSameOnEveryRun) {
  // All 600 ordered pairs of distinct vertices, 25 times 24: the most edges a graph of this size
  // can have without loops and repeats.
  std::string complete = "25\n";
  for (int a = 1; a <= 25; ++a)
    for (int b = 1; b <= 25; ++b)
      if (a != b) complete += std::to_string(a) + " " + std::to_string(b) + "\n";
  TempDir dir;
  dir.write("input", complete);
  // Both paths are sound, but vertices 6 to 25 are on none, so this run draws a fault on the
  // crowded graph as well.
  dir.write("output", "2\n1 2 3\n4 5\n");
  for (const std::vector<std::string>& files : {std::vector<std::string>{"--cover", "input"},
                                                std::vector<std::string>{"input", "output"}}) {
    ProcessRun first = draw(dir, files);
    ProcessRun second = draw(dir, files);
    ASSERT_EQ(first.exitStatus, 0);
    EXPECT_LT(first.standardOutput.size(), 100u * 1024);
    // Byte for byte, so nothing in a picture may depend on the time, on addresses in memory or on
    // an unspecified order of iteration.
    EXPECT_EQ(first.standardOutput, second.standardOutput);
    std::optional<XmlElement> root = wellFormedPicture(first.standardOutput);
    if (!root) continue;
    expectEveryVertexOnce(*root, 25);
    EXPECT_EQ(edgesNearOtherCircles(*root, 3), std::vector<std::string>{});
  }
}

TEST(Draw, BytesOfNamesAndOutputsStayWellFormedXml) {
  TempDir dir;
  dir.write("input", Input);
  // The output file's name becomes the picture's title, so it carries markup characters, a byte
  // that occurs in no UTF-8 text and a control character that XML forbids. The file's content
  // below puts similar bytes into a malformed token.
  std::string name = "a&b<c>\"\xff\x01.out";
  dir.write(name, "1\n1 2 \xfe\x02&<\n");
  ProcessRun run = draw(dir, {"input", name});
  ASSERT_EQ(run.exitStatus, 0);
  std::optional<XmlElement> root = wellFormedPicture(run.standardOutput);
  ASSERT_TRUE(root);
  ASSERT_FALSE(root->children.empty());
  EXPECT_EQ(root->children[0]->name, "title");
  // The parser has undone the escapes, so the markup characters read back as they were. The bytes
  // 0xFF and 0x01 have each become one U+FFFD.
  EXPECT_EQ(root->children[0]->text, "a&b<c>\"\xEF\xBF\xBD\xEF\xBF\xBD.out");
}

// Each row's text, escaped, and what it must become: markup escaped, UTF-8 kept, and every byte
// that is no well-formed UTF-8 or no XML character one U+FFFD.
TEST(Draw, TextsAreEscapedForXml) {
  // U+FFFD, the replacement character, as its three UTF-8 bytes.
  const std::string R = "\xEF\xBF\xBD";
  // The count of replacements goes by bytes, not by sequences: the three bytes of a surrogate give
  // three. The row with the NUL passes a length of 4, since a plain literal would end at the NUL.
  // It also shows that a newline is replaced, while a tab and 0x7F are kept.
  const std::pair<std::string, std::string> rows[] = {
      {"a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c'"},
      {"\xD0\x9F\xE2\x86\x92\xF0\x9F\x99\x82", "\xD0\x9F\xE2\x86\x92\xF0\x9F\x99\x82"},
      {"tab\tkept", "tab\tkept"},
      {std::string("nul\0", 4) + "\x01\n\x7f", "nul" + R + R + R + "\x7f"},
      {"\xff\xc0\x80", R + R + R},          // never UTF-8, an overlong form
      {"\xed\xa0\x80", R + R + R},          // a surrogate
      {"\xef\xbf\xbe", R + R + R},          // U+FFFE
      {"\xf4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
      {"cut \xd0", "cut " + R},
  };
  for (const auto& [text, escaped] : rows) EXPECT_EQ(xmlEscaped(text), escaped) << text;
}

// Status 1 stands for a fault in a file, read or written, and 2 for a fault in the command line. A
// usage fault prints more than the rows spell out, which is why only the beginning of standard
// error is compared.
struct FailureCase {
  const char* label;
  std::vector<std::string> arguments;
  int status;
  std::string standardError;  // a prefix where it names a temporary place
};

TEST(Draw, FaultsOfFilesAndCommandLinesGiveNoPicture) {
  // Positions are line and column from 1: in "4\n1 5\n" the 5 stands at 2:3. The answer's count of
  // 2 is refused because `Input` has a cover of one path.
  const FailureCase cases[] = {
      {"bad input", {"bad-input"}, 1, "bad-input:2:3: vertex 5 is not in 1..n\n"},
      {"answer not optimal",
       {"input", "output", "bad-answer"},
       1,
       "bad-answer:1:1: the jury's count 2 is not the optimum 1\n"},
      {"no file", {}, 2, "draw: expected one to three file names, got none\nusage: draw INPUT"},
      {"four files",
       {"input", "output", "answer", "more"},
       2,
       "draw: expected one to three file names, got 4\nusage: draw INPUT"},
      {"a cover of an output",
       {"input", "output", "--cover"},
       2,
       "draw: --cover draws an input alone, and got 2 file names\nusage: draw INPUT"},
      {"standard input",
       {"input", "-"},
       2,
       "draw: - is no file: draw reads named files alone\nusage: draw INPUT"},
      {"unknown option",
       {"input", "--colour"},
       2,
       "draw: unknown option --colour; the options: --cover, -o, --help, --version\nusage: draw "
       "INPUT"},
      {"picture not writable",
       {"input", "-o", "missing/picture.svg"},
       1,
       "missing/picture.svg: cannot write\n"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    // The same five files are written for each case, so the cases differ in their arguments alone.
    // No directory "missing" is made, which is what makes the last picture impossible to write.
    TempDir dir;
    dir.write("input", Input);
    dir.write("bad-input", "4\n1 5\n");
    dir.write("output", "1\n1 2 3 4\n");
    dir.write("answer", "1\n");
    dir.write("bad-answer", "2\n");
    ProcessRun run = draw(dir, c.arguments);
    EXPECT_EQ(run.exitStatus, c.status);
    // Nothing at all may reach standard output, so a caller who redirects it cannot take part of a
    // picture for a whole one.
    EXPECT_EQ(run.standardOutput, "");
    // If standard error is shorter than the expected text, substr returns all of it and the
    // comparison fails as it should.
    EXPECT_EQ(run.standardError.substr(0, c.standardError.size()), c.standardError);
  }
}

}  // namespace
