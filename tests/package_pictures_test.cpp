// Every test's picture in every package, the jury's page of them all and the statements' figure,
// each opened by what a jury or a setter opens it with: librsvg renders every picture, and
// headless Chromium the page.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/picture_geometry.h"
#include "tests/support/png_image.h"
#include "tests/support/run_process.h"
#include "tests/support/staged_tests.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xml_tree.h"
#include "tests/support/zip_reader.h"

namespace fs = std::filesystem;

namespace {

// Both tools are named by absolute path, so a test that gives its child process another PATH still
// starts the same program.
const char RsvgConvert[] = "/usr/bin/rsvg-convert";
const char Chromium[] = "/usr/bin/chromium";

// Hides the shared function of the same name for this file. The leading `::` in the body is
// needed: plain lookup would stop at this overload, which takes no argument, and the call would
// not compile. The order of the result fixes the index by which every layout and card numbers its
// tests.
std::vector<StagedTest> stagedTests() {
  return ::stagedTests(PACKAGE_DATA_DIR + std::string("/data"));
}

// The package goes to a folder named after its format, so a second package of the same format in
// one TempDir needs another folder and calls runProcess itself. The exit status is left to the
// caller to check.
ProcessRun package(const TempDir& dir, const std::string& format, RunOptions options = {}) {
  return runProcess(PACKAGE_PROGRAM, {"problem-package", format, dir.path(format)}, options);
}

// Paths are relative to the root with forward slashes, so they compare directly with names built
// in the tests. The set makes the unspecified order of directory iteration irrelevant. A missing
// root throws.
std::set<std::string> svgFilesBelow(const fs::path& root) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.path().extension() == ".svg")
      files.insert(fs::relative(entry.path(), root).generic_string());
  return files;
}

// Pads with zeros on the left: numbered(7, 3) is "007". The min keeps the unsigned subtraction
// from wrapping when the number is already longer, so numbered(1000, 3) stays "1000".
std::string numbered(std::size_t number, std::size_t digits) {
  std::string text = std::to_string(number);
  return std::string(digits - std::min(digits, text.size()), '0') + text;
}

// Singular for exactly one: "1 edge", but "0 edges" and "3 edges".
std::string counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// What a picture's caption and a card say, read from the test's own files.
struct TestFacts {
  // The number the input starts with.
  int vertices;
  std::size_t edges;  // the input's lines after the first
  int optimum;        // the answer's first number
};

// Relies on stoi stopping at the first character that is not part of the number, so the whole text
// can be passed. The input "4\n1 2\n2 3\n4 3\n" has four line ends, which gives n = 4 and 4 - 1 =
// 3 edges; the answer "2\n1 2 3\n4\n" gives 2. The input must have at least one line end, or the
// unsigned subtraction wraps.
TestFacts factsOf(const StagedTest& test) {
  std::size_t lines =
      static_cast<std::size_t>(std::count(test.input.begin(), test.input.end(), '\n'));
  return {std::stoi(test.input), lines - 1, std::stoi(test.answer)};
}

// Works character by character on the source, so the ampersand of an entity just written is not
// escaped again: "a<b&c" becomes "a&lt;b&amp;c".
std::string htmlEscaped(const std::string& text) {
  std::string result;
  for (char c : text)
    result += c == '&'   ? "&amp;"
              : c == '<' ? "&lt;"
              : c == '>' ? "&gt;"
              : c == '"' ? "&quot;"
                         : std::string(1, c);
  return result;
}

// Where each format puts test i's picture.
struct Layout {
  // Serves both as problem-package's FORMAT argument and as the folder that package() writes to.
  const char* format;
  // Gives a path relative to the package's pathcover folder. The index counts from 0, and each
  // format turns it into its own numbering.
  std::string (*picture)(std::size_t index, const StagedTest& test);
};
// For the first test, index 0, the numbered names are input0.svg in cms, 001.svg in ejudge and
// 01.svg in polygon; kattis goes by the test's name instead. The order matters:
// TheOverviewPageHasACardPerTest picks kattis and ejudge by their positions 0 and 2.
const Layout Layouts[] = {
    {"kattis", [](std::size_t, const StagedTest& test) { return "data/" + test.name + ".svg"; }},
    {"cms", [](std::size_t i,
               const StagedTest&) { return "pictures/input" + std::to_string(i) + ".svg"; }},
    {"ejudge",
     [](std::size_t i, const StagedTest&) { return "pictures/" + numbered(i + 1, 3) + ".svg"; }},
    {"polygon",
     [](std::size_t i, const StagedTest&) { return "pictures/" + numbered(i + 1, 2) + ".svg"; }},
};

// Builds the full set of expected names while checking each picture's text, then compares that set
// with what is on disk.
TEST(ProblemPictures, EachTestHasItsPictureUnderItsName) {
  std::vector<StagedTest> tests = stagedTests();
  TempDir dir;
  for (const Layout& layout : Layouts) {
    SCOPED_TRACE(layout.format);
    ProcessRun run = package(dir, layout.format);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    fs::path root = dir.path(layout.format) + "/pathcover";
    std::set<std::string> expected;
    for (std::size_t i = 0; i < tests.size(); ++i) {
      SCOPED_TRACE(tests[i].name);
      std::string name = layout.picture(i, tests[i]);
      expected.insert(name);
      std::string svg = fileBytes((root / name).string());
      TestFacts facts = factsOf(tests[i]);
      // rfind with position 0 can match at the start alone, so this asks that the file begins with
      // the XML declaration.
      EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << name;
      EXPECT_NE(svg.find("<svg"), std::string::npos);
      EXPECT_NE(svg.find("<title>" + tests[i].name + "</title>"), std::string::npos);
      // For the sample with four vertices and three edges this looks for "n = 4, 3 edges".
      EXPECT_NE(
          svg.find("n = " + std::to_string(facts.vertices) + ", " + counted(facts.edges, "edge")),
          std::string::npos);
      EXPECT_NE(svg.find("optimum " + counted(static_cast<std::size_t>(facts.optimum), "path")),
                std::string::npos);
    }
    // Equality works both ways: a picture missing from its place fails, and so does a stray SVG
    // anywhere else in the package.
    EXPECT_EQ(svgFilesBelow(root), expected);
  }
  // DOMjudge takes the picture beside each test's input in the zip as that test's image.
  std::map<std::string, ZipFile> zip = readZip(fileBytes(dir.path("kattis/pathcover.zip")));
  // Names in the zip start at the package's root, so they have no pathcover/ in front, while the
  // same file on disk lies below kattis/pathcover.
  for (const StagedTest& test : tests) {
    std::string name = "data/" + test.name + ".svg";
    // Checked before the lookup below, because operator[] on a map would insert an empty entry for
    // a missing name.
    ASSERT_TRUE(zip.count(name)) << name;
    EXPECT_EQ(zip[name].data, fileBytes(dir.path("kattis/pathcover/" + name))) << name;
  }
}

// An edge drawn through a vertex's circle reads as two edges meeting there.
TEST(ProblemPictures, NoEdgePassesByAVertexItDoesNotTouch) {
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis").exitStatus, 0);
  std::set<std::string> pictures = svgFilesBelow(dir.path("kattis/pathcover"));
  // Without this count, a package with no pictures would pass, since the loop below would have
  // nothing to check.
  ASSERT_EQ(pictures.size(), stagedTests().size());
  for (const std::string& picture : pictures) {
    SCOPED_TRACE(picture);
    std::string error;
    std::optional<XmlElement> root =
        parseXml(fileBytes(dir.path("kattis/pathcover/" + picture)), &error);
    ASSERT_TRUE(root) << error;
    // Compared with an empty vector instead of tested with empty(), so that a failure prints the
    // entries found.
    EXPECT_EQ(edgesNearOtherCircles(*root, 3), std::vector<std::string>{});
  }
}

// The packages' captions and draw's word the listing of a test alike: loops and repeats.
TEST(ProblemPictures, TheCaptionsSayWhatDrawsSaysOfLoopsAndRepeats) {
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis").exitStatus, 0);
  // Counts the tests whose caption has a remark, so that the comparison is known to have covered
  // some.
  int noted = 0;
  for (const StagedTest& test : stagedTests()) {
    SCOPED_TRACE(test.name);
    std::string input = dir.path("kattis/pathcover/data/" + test.name + ".in");
    // draw gets the packaged input itself, so both pictures describe the same listing.
    ProcessRun drawn = runProcess(std::string(PROGRAMS_DIR) + "/draw", {"draw", input, "--cover"});
    ASSERT_EQ(drawn.exitStatus, 0) << drawn.standardError;
    std::optional<XmlElement> packaged =
        parseXml(fileBytes(dir.path("kattis/pathcover/data/" + test.name + ".svg")));
    std::optional<XmlElement> ours = parseXml(drawn.standardOutput);
    ASSERT_TRUE(packaged && ours);
    // Joins the text elements that are direct children of the root, in document order. Text nested
    // deeper in the drawing is left out, so the comparison does not depend on it.
    auto caption = [](const XmlElement& root) {
      std::string text;
      for (const auto& child : root.children)
        if (child->name == "text") text += child->text + " ";
      return text;
    };
    EXPECT_EQ(caption(*packaged), caption(*ours));
    // The comparison adds 0 or 1. "Of the " is the wording that marks a caption with such a
    // remark.
    noted += caption(*ours).find("Of the ") != std::string::npos;
  }
  // Tests with loops and repeated edges are among them.
  EXPECT_GE(noted, 3);
}

// librsvg draws every packaged picture; a blank picture shows that a drawing is told from one.
TEST(ProblemPictures, LibrsvgRendersEveryPicture) {
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis").exitStatus, 0);
  std::set<std::string> pictures = svgFilesBelow(dir.path("kattis/pathcover"));
  ASSERT_EQ(pictures.size(), stagedTests().size());
  // Every call writes the same picture.png, so the exit status has to be checked: a failed run
  // could leave the previous picture to be decoded. The checks are EXPECT because gtest's ASSERT
  // macros need a function returning void, and this one returns the image.
  auto rendered = [&](const std::string& svg) {
    ProcessRun run =
        runProcess(RsvgConvert, {"rsvg-convert", "-f", "png", "-o", dir.path("picture.png"), svg});
    EXPECT_EQ(run.exitStatus, 0) << "rsvg-convert (Debian: librsvg2-bin): " << run.standardError;
    std::string png = dir.read("picture.png");
    EXPECT_FALSE(png.empty());
    return decodePng(png);
  };
  for (const std::string& picture : pictures) {
    SCOPED_TRACE(picture);
    std::optional<PngImage> image = rendered(dir.path("kattis/pathcover/" + picture));
    ASSERT_TRUE(image);
    // As wide as the picture says, and no wider than its widest.
    std::string svg = fileBytes(dir.path("kattis/pathcover/" + picture));
    // The search starts at the svg tag, and the space before "width" keeps attributes such as
    // stroke-width from matching. The pattern is 8 characters long, so the number starts at width
    // + 8, and stoul stops at the closing quote.
    std::size_t width = svg.find(" width=\"", svg.find("<svg"));
    ASSERT_NE(width, std::string::npos);
    EXPECT_EQ(image->width, std::stoul(svg.substr(width + 8)));
    EXPECT_LE(image->width, 800u);
    EXPECT_FALSE(oneColour(*image));
  }
  std::optional<PngImage> blank =
      rendered(dir.write("blank.svg",
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"40\">"
                         "<rect width=\"80\" height=\"40\" fill=\"#fff\"/></svg>"));
  // The control for the loop above: a plain white picture must count as one colour, or the
  // EXPECT_FALSE there would prove nothing.
  ASSERT_TRUE(blank);
  EXPECT_TRUE(oneColour(*blank));
}

// The page's cards, each from `<section class="card">` to the next.
std::vector<std::string> cardsOf(const std::string& page) {
  std::vector<std::string> cards;
  // Left without the closing bracket, since each card's tag goes on with an id.
  const std::string start = "<section class=\"card\"";
  // The loop has no step of its own: `at` moves to the next card's start at the end of the body,
  // and npos ends it. A page without cards gives an empty vector.
  for (std::size_t at = page.find(start); at != std::string::npos;) {
    std::size_t next = page.find(start, at + start.size());
    // The last card has no successor and runs to the end of the page, so it also holds whatever
    // follows it there.
    cards.push_back(page.substr(at, next == std::string::npos ? std::string::npos : next - at));
    at = next;
  }
  return cards;
}

TEST(ProblemPictures, TheOverviewPageHasACardPerTest) {
  std::vector<StagedTest> tests = stagedTests();
  TempDir dir;
  // One format that names pictures by test and one that numbers them.
  for (const Layout& layout : {Layouts[0], Layouts[2]}) {
    SCOPED_TRACE(layout.format);
    ProcessRun run = package(dir, layout.format);
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    std::string page = dir.path(layout.format) + "/pathcover-tests.html";
    // The line ends on both sides ask for the page's path on a line of its own, after at least one
    // earlier line.
    EXPECT_NE(run.standardOutput.find("\n" + page + "\n"), std::string::npos) << run.standardOutput;
    std::vector<std::string> cards = cardsOf(fileBytes(page));
    // Fatal, because the loop below indexes cards by test number.
    ASSERT_EQ(cards.size(), tests.size());
    for (std::size_t i = 0; i < tests.size(); ++i) {
      SCOPED_TRACE(tests[i].name);
      const std::string& card = cards[i];
      TestFacts facts = factsOf(tests[i]);
      // The staged description ends with a line end, which the card does not repeat.
      std::string description = tests[i].description.substr(0, tests[i].description.size() - 1);
      // The heading holds the name escaped for HTML, while the title is the one inside the
      // embedded picture. The picture's path must be there too, as this format lays it out.
      for (const std::string& part :
           {"<h2>" + htmlEscaped(tests[i].name) + "</h2>", layout.picture(i, tests[i]),
            "<dt>n</dt><dd>" + std::to_string(facts.vertices) + "</dd>",
            "<dt>edges</dt><dd>" + std::to_string(facts.edges) + "</dd>",
            "<dt>optimum</dt><dd>" + std::to_string(facts.optimum) + "</dd>",
            "<dd lang=\"en\">" + htmlEscaped(description) + "</dd>",
            "<title>" + tests[i].name + "</title>"})
        EXPECT_NE(card.find(part), std::string::npos) << part;
      // A card without a picture fails here: find returns npos, the largest value, which is not
      // less than anything.
      EXPECT_LT(card.find("<svg"), card.find("</svg>"));
      // The index leads to it.
      std::string id = "card" + std::to_string(i + 1);
      // Cards are numbered from 1 in the order of the tests, so test 0 has the id card1. Position
      // 0 ties the id to this card's own opening tag.
      EXPECT_EQ(card.rfind("<section class=\"card\" id=\"" + id + "\">", 0), 0u);
      // This is the page's content; the outer variable of the same name is its path.
      std::string page = fileBytes(dir.path(layout.format) + "/pathcover-tests.html");
      // The link has to stand before the main part. A missing link gives npos and fails the
      // comparison.
      EXPECT_LT(page.find("<li><a href=\"#" + id + "\">" + htmlEscaped(tests[i].name) + "</a>"),
                page.find("<main>"));
    }
  }
}

// Every occurrence of `what` in the page, and what follows each.
std::vector<std::string> followers(const std::string& page, const std::string& what,
                                   std::size_t length) {
  // Each piece has at most `length` characters and is shorter near the end of the page, even empty
  // when the match is the last thing there.
  std::vector<std::string> found;
  for (std::size_t at = page.find(what); at != std::string::npos; at = page.find(what, at + 1))
    found.push_back(page.substr(at + what.size(), length));
  return found;
}

TEST(ProblemPictures, TheOverviewPageLoadsNothing) {
  TempDir dir;
  ASSERT_EQ(package(dir, "cms").exitStatus, 0);
  std::string page = fileBytes(dir.path("cms/pathcover-tests.html"));
  // The page must start with the doctype itself, with nothing before it.
  ASSERT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  // "://" rules out any absolute address, an XML namespace's included, and "<?xml" rules out an
  // embedded picture that kept its declaration.
  for (const char* loads : {"<script", "<link", "<img", "<iframe", "<object", "<embed",
                            "src=", "://", "@import", "<?xml"})
    EXPECT_EQ(page.find(loads), std::string::npos) << loads;
  // References stay inside the page, each to an id defined once.
  std::set<std::string> ids;
  // All ids are gathered before any reference is looked up, because a link may precede its target:
  // the index stands before the cards. insert reports false for an id already seen.
  for (const std::string& rest : followers(page, " id=\"", 64)) {
    std::string id = rest.substr(0, rest.find('"'));
    EXPECT_TRUE(ids.insert(id).second) << "id " << id << " twice";
  }
  for (const char* reference : {"url(", "href=\""})
    for (const std::string& rest : followers(page, reference, 64)) {
      // On an empty string rest[0] is the null character, so a reference cut off by the end of the
      // page fails here instead of being read past its end.
      ASSERT_EQ(rest[0], '#') << reference << rest;
      // The id ends at the bracket that closes url( or at the quote that closes href. For
      // `#card1">` that is position 6, so 5 characters from position 1 give "card1".
      std::string id = rest.substr(1, rest.find_first_of(")\"") - 1);
      EXPECT_TRUE(ids.count(id)) << reference << rest;
    }
}

// Headless Chromium logs a page's errors, and only there, as CONSOLE lines on standard error:
// a page whose script throws shows that they are seen.
TEST(ProblemPictures, ChromiumShowsTheOverviewPageWithoutAnError) {
  // GTEST_SKIP leaves the test at once, so a machine without the browser reports it as skipped,
  // not failed.
  if (!fs::exists(Chromium))
    GTEST_SKIP() << Chromium << " is not installed (Debian: chromium), so no browser opens the "
                 << "overview page here";
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis").exitStatus, 0);
  struct Case {
    const char* label;
    std::string page;
    bool logsAnError;
  };
  const Case cases[] = {
      {"the overview page", dir.path("kattis/pathcover-tests.html"), false},
      {"a page whose script throws",
       dir.write("throws.html", "<!DOCTYPE html><p>text</p><script>throw new Error('x')</script>"),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<std::string> argv = {"chromium", "--headless"};
    // Chromium refuses to run as root inside its sandbox.
    if (geteuid() == 0) argv.push_back("--no-sandbox");
    // The first two options are wrapped in std::string because the elements of a braced list in a
    // range-for must all have one type, and the others are already strings.
    for (const std::string& option :
         {std::string("--disable-gpu"), std::string("--enable-logging=stderr"),
          "--user-data-dir=" + dir.path("profile"), "--screenshot=" + dir.path("shot.png"),
          "file://" + c.page})
      argv.push_back(option);
    RunOptions options;
    // HOME and the profile folder both lie in the temporary folder, so the browser's files go away
    // from the user's own.
    options.environment = {"PATH=/usr/bin:/bin", "HOME=" + dir.path(), "LC_ALL=C.UTF-8"};
    // Otherwise the previous case's screenshot could pass for this one's. Removing a file that is
    // not there is no error, so the first case passes through.
    fs::remove(dir.path("shot.png"));
    ProcessRun run = runProcess(Chromium, argv, options);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    // Compares two booleans, so a missing console line on the throwing page fails just as an
    // unexpected one on the overview page does.
    EXPECT_EQ(run.standardError.find("CONSOLE") != std::string::npos, c.logsAnError)
        << run.standardError;
    if (c.logsAnError) continue;
    std::optional<PngImage> shot = decodePng(dir.read("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_FALSE(oneColour(*shot));
  }
}

// The statements' figure needs rsvg-convert, and a package that lacks it is not written; ejudge's
// package, which has no statement, needs no tool.
TEST(ProblemPictures, WithoutRsvgConvertNoStatementIsMade) {
  TempDir dir;
  // TeX without librsvg: links to pdflatex and kpsewhich alone on the PATH.
  fs::create_directories(dir.path("tex"));
  // With pdflatex and kpsewhich still found, rsvg-convert is the one tool the message may name for
  // kattis and cms.
  for (const char* program : {"pdflatex", "kpsewhich"})
    fs::create_symlink(fs::path("/usr/bin") / program, dir.path("tex/") + program);
  auto missing = [](const char* format) {
    return "problem-package: the " + std::string(format) +
           " package needs rsvg-convert (Debian: librsvg2-bin), which is not installed; in a "
           "checkout, setup/packages package installs it\n";
  };
  struct Case {
    const char* format;
    std::string path;
    bool made;
  };
  // polygon's message names rsvg-convert alone even with an empty search path, which shows that
  // this package does without TeX.
  const Case cases[] = {
      {"kattis", dir.path("tex"), false},
      {"cms", dir.path("tex"), false},
      {"polygon", "/nonexistent", false},
      {"ejudge", "/nonexistent", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    RunOptions options;
    // The search path is the one variable set. problem-package itself is started by its own path.
    options.environment = {"PATH=" + c.path};
    ProcessRun run = package(dir, c.format, options);
    EXPECT_EQ(run.exitStatus, c.made ? 0 : 1);
    EXPECT_EQ(run.standardError, c.made ? "" : missing(c.format));
    // Not even the folder, when nothing could be made.
    EXPECT_EQ(dir.exists(c.format), c.made);
    EXPECT_EQ(dir.exists(std::string(c.format) + "/pathcover-tests.html"), c.made);
  }
}

// The first sample's picture is the statements' figure, as a PDF beside each LaTeX statement, in
// the statement's language whatever the package's: the same as that language's package draws.
TEST(ProblemPictures, TheStatementsCarryTheFirstSamplesPicture) {
  // Converts the first sample's packaged SVG in each language and expects the statements' PDFs to
  // match the result byte for byte.
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis").exitStatus, 0);
  ASSERT_EQ(package(dir, "polygon").exitStatus, 0);
  // Called directly, as package() would put this one into the same folder as the English kattis
  // package.
  ASSERT_EQ(runProcess(PACKAGE_PROGRAM,
                       {"problem-package", "kattis", dir.path("russian"), "--language", "ru"})
                .exitStatus,
            0);
  // cairo writes SOURCE_DATE_EPOCH as the PDF's creation date. Without a fixed date, two
  // conversions of one picture would differ in their bytes.
  RunOptions fixedDate;
  fixedDate.environment = {"PATH=/usr/bin:/bin", "SOURCE_DATE_EPOCH=0"};
  auto pdfOf = [&](const std::string& svg) {
    ProcessRun converted = runProcess(
        RsvgConvert, {"rsvg-convert", "-f", "pdf", "-o", dir.path("figure.pdf"), svg}, fixedDate);
    EXPECT_EQ(converted.exitStatus, 0) << converted.standardError;
    return dir.read("figure.pdf");
  };
  std::string english = pdfOf(dir.path("kattis/pathcover/data/sample/01.svg"));
  std::string russian = pdfOf(dir.path("russian/pathcover/data/sample/01.svg"));
  ASSERT_EQ(english.rfind("%PDF-", 0), 0u);
  // If both languages gave the same bytes, a figure in the wrong language would go unnoticed
  // below.
  ASSERT_NE(english, russian);
  struct Case {
    std::string latex;
    std::string figure;
    std::string pdf;  // beside it
    // Refers to one of the two PDFs above, which outlive the cases.
    const std::string& picture;
    std::string caption;
  };
  // Kattis keeps both statements in one folder, so the Russian figure needs a name of its own;
  // Polygon has a folder for each language and can use the same name in both.
  const Case cases[] = {
      {"kattis/pathcover/problem_statement/problem.en.tex", "sample-01.pdf",
       "kattis/pathcover/problem_statement/sample-01.pdf", english, "The picture shows the graph"},
      {"kattis/pathcover/problem_statement/problem.ru.tex", "sample-01-ru.pdf",
       "kattis/pathcover/problem_statement/sample-01-ru.pdf", russian, "На рисунке показан граф"},
      {"polygon/pathcover/statement-sections/english/notes.tex", "sample-01.pdf",
       "polygon/pathcover/statement-sections/english/sample-01.pdf", english,
       "The picture shows the graph"},
      {"polygon/pathcover/statement-sections/russian/notes.tex", "sample-01.pdf",
       "polygon/pathcover/statement-sections/russian/sample-01.pdf", russian,
       "На рисунке показан граф"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latex);
    std::string latex = dir.read(c.latex);
    EXPECT_NE(latex.find("\\includegraphics[width=1.0\\textwidth]{" + c.figure + "}"),
              std::string::npos)
        << latex;
    EXPECT_NE(latex.find(c.caption), std::string::npos) << latex;
    EXPECT_EQ(dir.read(c.pdf), c.picture);
  }
}

// A package in Russian speaks Russian in every picture and on its page of the tests; only the
// tests' descriptions, the generator's own, stay English, and say so.
TEST(ProblemPictures, ThePicturesAndThePageSpeakThePackagesLanguage) {
  TempDir dir;
  ASSERT_EQ(
      runProcess(PACKAGE_PROGRAM, {"problem-package", "ejudge", dir.path("ru"), "--language", "ru"})
          .exitStatus,
      0);
  for (const std::string& picture : svgFilesBelow(dir.path("ru/pathcover"))) {
    SCOPED_TRACE(picture);
    std::optional<XmlElement> root = parseXml(fileBytes(dir.path("ru/pathcover/" + picture)));
    ASSERT_TRUE(root);
    // The document's own title is the test's name, in any language.
    for (const XmlElement* element : root->all()) {
      // Looks at the elements that carry words, so English in the rest of the markup does not
      // count. The first child of the root is skipped by identity.
      if ((element->name != "text" && element->name != "title" && element->name != "desc") ||
          element == root->children[0].get())
        continue;
      // Fragments are enough: "edge" also finds "edges".
      for (const char* english : {"edge", "path", "optimum", "loop", "repeat", "on no"})
        EXPECT_EQ(element->text.find(english), std::string::npos) << element->text;
    }
    // The positive half of the check: a picture with no words at all would pass the loop above.
    EXPECT_NE(fileBytes(dir.path("ru/pathcover/" + picture)).find("наименьшее покрытие: "),
              std::string::npos);
  }
  std::string page = fileBytes(dir.path("ru/pathcover-tests.html"));
  EXPECT_NE(page.find("<html lang=\"ru\">"), std::string::npos);
  EXPECT_NE(page.find("<title>Покрытие путями: тесты</title>"), std::string::npos);
  // The angle brackets tie a word to a whole element's text, so the same word within an English
  // description is no fault.
  for (const char* english : {">edges<", ">optimum<", ">description<", "the tests"})
    EXPECT_EQ(page.find(english), std::string::npos) << english;
  EXPECT_NE(page.find("<dd lang=\"en\">"), std::string::npos);
}

}  // namespace
