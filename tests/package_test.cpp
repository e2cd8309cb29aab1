// problem-package on real processes, each package checked by its judge's protocol: the layout,
// the executable bits as an import leaves them, every packaged answer accepted by the packaged
// checker, the input validator's 42 and 43, and the submissions judged as they are filed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/staged_tests.h"
#include "tests/support/temp_dir.h"
#include "tests/support/zip_reader.h"

namespace fs = std::filesystem;

namespace {

// Binary, so line ends come back as they are stored. A file that cannot be opened reads as an
// empty string, so a missing file shows up as a difference in content.
std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The mode is set explicitly after writing, so the umask has no say in it. The stream is a
// temporary that is closed at the end of its statement, before the permissions change.
void writeFile(const fs::path& path, const std::string& bytes, unsigned mode = 0644) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
  fs::permissions(path, fs::perms(mode));
}

// Looks at the owner's bit alone, which is enough to tell 0755 from 0644.
bool executable(const fs::path& path) {
  return (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
}

// The regular files below a folder, by their paths relative to it, with forward slashes.
std::set<std::string> filesBelow(const fs::path& root) {
  std::set<std::string> files;
  // Folders are passed over, so an empty one does not show in the result.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
  return files;
}

// Inside this namespace the name hides the support header's function that takes the folder, hence
// the leading :: in the call.
std::vector<StagedTest> stagedTests() {
  return ::stagedTests(PACKAGE_DATA_DIR + std::string("/data"));
}

// Runs problem-package FORMAT DIR, DIR below the folder.
ProcessRun package(const TempDir& dir, const std::string& format, const std::string& into,
                   RunOptions options = {}) {
  // The target folder is given apart from the format, so a test can make the same format twice and
  // compare the results.
  return runProcess(PACKAGE_PROGRAM, {"problem-package", format, dir.path(into)}, options);
}

TEST(ProblemPackage, HelpVersionAndUsage) {
  for (std::string started : {"problem-package", "/usr/bin/pathcover-package"}) {
    SCOPED_TRACE(started);
    std::string shown = started.substr(started.rfind('/') + 1);
    ProcessRun help = runProcess(PACKAGE_PROGRAM, {started, "--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.standardOutput.rfind("usage: " + shown + " FORMAT DIR [--language en|ru]\n", 0),
              0u);
    EXPECT_EQ(help.standardError, "");
    ProcessRun version = runProcess(PACKAGE_PROGRAM, {started, "--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.standardOutput, shown + " (pathcover) " PACKAGE_VERSION "\n");
  }
  TempDir dir;
  // Each wrong command line, and what the line before the usage says is wrong with it.
  const std::string formats =
      "the formats: kattis, cms, ejudge, polygon (DOMjudge takes the kattis format)";
  const std::string out = dir.path("out");
  const std::pair<std::vector<std::string>, std::string> wrong[] = {
      {{"problem-package"}, "expected FORMAT and DIR"},
      {{"problem-package", "kattis"}, "expected FORMAT and DIR"},
      {{"problem-package", "domjudge", out}, "unknown format domjudge; " + formats},
      {{"problem-package", out, "kattis"},
       "unknown format " + out + "; " + formats + "; FORMAT comes first, then DIR"},
      {{"problem-package", "kattis", out, "extra"}, "one more name than FORMAT and DIR: extra"},
      {{"problem-package", "kattis", out, "--language", "de"},
       "unknown language de; the languages: en, ru"},
      {{"problem-package", "kattis", out, "--language"}, "--language needs a value"},
      {{"problem-package", "kattis", out, "--languages=ru"},
       "unknown option --languages; the options: --language, --help, --version"},
      {{"problem-package", "--help", "extra"}, "--help comes alone, with no other argument"},
  };
  for (const auto& [argv, fault] : wrong) {
    std::string label;
    for (const std::string& argument : argv) label += argument + " ";
    SCOPED_TRACE(label);
    ProcessRun run = runProcess(PACKAGE_PROGRAM, argv);
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_EQ(
        run.standardError.rfind("problem-package: " + fault +
                                    "\nusage: problem-package FORMAT DIR [--language en|ru]\n",
                                0),
        0u)
        << run.standardError;
  }
  EXPECT_FALSE(dir.exists("out"));
}

// The maker's programs keep the other programs' rules: a fault, an output that cannot be
// written included, is one line on standard error with status 1, never an abort.
TEST(MakerPrograms, FaultsAreOneLineWithStatusOne) {
  TempDir dir;
  struct Case {
    const char* label;
    const char* program;
    std::vector<std::string> argv;
    // FullDevice makes writes to standard output fail, which is how a result that cannot be
    // delivered is brought about.
    OutputChannel standardOutput;
    std::string standardError;
  };
  // Help and version name only the stream in their message, while a fault during the work itself
  // starts with the program's name.
  const Case cases[] = {
      {"help on a full device",
       PACKAGE_PROGRAM,
       {"problem-package", "--help"},
       OutputChannel::FullDevice,
       "<standard output>: cannot write\n"},
      {"a package's names on a full device",
       PACKAGE_PROGRAM,
       {"problem-package", "polygon", dir.path("out")},
       OutputChannel::FullDevice,
       "problem-package: <standard output>: cannot write\n"},
      {"make-tests' help on a full device",
       MAKE_TESTS_PROGRAM,
       {"make-tests", "--version"},
       OutputChannel::FullDevice,
       "<standard output>: cannot write\n"},
      {"a missing examples folder",
       MAKE_TESTS_PROGRAM,
       {"make-tests", dir.path("missing"), FOUND_TESTS_FILE, VALIDATE_PROGRAM, SOLVE_PROGRAM,
        dir.path("tests")},
       OutputChannel::Captured,
       "make-tests: cannot read " + dir.path("missing") + ": No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RunOptions options;
    options.standardOutput = c.standardOutput;
    ProcessRun run = runProcess(c.program, c.argv, options);
    EXPECT_EQ(run.exitStatus, 1);
    // The whole of standard error is compared, so a second line or a message from the runtime
    // would fail too.
    EXPECT_EQ(run.standardError, c.standardError);
  }
}

// Checks the folder first, then holds the zip against it entry by entry, and last makes the
// package a second time to compare the zips.
TEST(ProblemPackage, KattisLayoutAndItsZip) {
  TempDir dir;
  ProcessRun run = package(dir, "kattis", "made/here");  // DIR is created when missing
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  fs::path root = dir.path("made/here/pathcover");
  // Three lines in this order: the folder, the zip and the overview page. The zip and the page lie
  // beside the folder, not in it.
  EXPECT_EQ(run.standardOutput, root.string() + "\n" + dir.path("made/here/pathcover.zip") + "\n" +
                                    dir.path("made/here/pathcover-tests.html") + "\n");

  EXPECT_NE(readFile(root / "problem.yaml").find("\nvalidator_flags: --language=en\n"),
            std::string::npos);
  EXPECT_NE(readFile(root / "problem.yaml").find("\nvalidation: custom\n"), std::string::npos);
  EXPECT_EQ(
      readFile(root / "problem_statement/problem.en.tex").rfind("\\problemname{Path Cover}", 0),
      0u);
  EXPECT_EQ(readFile(root / "problem_statement/problem.ru.tex")
                .rfind("\\problemname{Покрытие путями}", 0),
            0u);
  // A test's name includes its subfolder below data, so the same name serves for the path here and
  // for the entry in the zip.
  for (const StagedTest& test : stagedTests()) {
    EXPECT_EQ(readFile(root / "data" / (test.name + ".in")), test.input) << test.name;
    EXPECT_EQ(readFile(root / "data" / (test.name + ".ans")), test.answer) << test.name;
  }
  // problemtools runs a folder only with an executable build; a DOMjudge import flattens it.
  const std::pair<const char*, const char*> validators[] = {
      {"input_validators/validate", "validate"}, {"output_validators/pathcover", "check-kattis"}};
  for (const auto& [folder, binary] : validators) {
    SCOPED_TRACE(folder);
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(root / folder)) {
      // A subfolder would not survive the flattening, so everything in a validator's folder must
      // be a plain file.
      EXPECT_TRUE(entry.is_regular_file()) << entry.path();
      EXPECT_TRUE(executable(entry.path())) << entry.path();
      names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"build", "run", binary}));
    // The packaged binary is byte for byte the program that was built, not another build of it.
    EXPECT_EQ(readFile(root / folder / binary), readFile(fs::path(PROGRAMS_DIR) / binary));
  }
  std::set<std::string> submissions = {
      "submissions/accepted/pathcover.cpp", "submissions/wrong_answer/matching.cpp",
      "submissions/wrong_answer/too_many_paths.cpp", "submissions/wrong_answer/malformed.cpp"};
  std::set<std::string> files = filesBelow(root);
  // Only asks that these are present, so a submission added later does not break the test.
  for (const std::string& submission : submissions) EXPECT_TRUE(files.count(submission));

  // The zip holds the folder's files below its root, each with its executable bit.
  std::map<std::string, ZipFile> zip = readZip(readFile(dir.path("made/here/pathcover.zip")));
  std::set<std::string> names;
  for (const auto& [name, file] : zip) {
    names.insert(name);
    EXPECT_EQ(file.data, readFile(root / name)) << name;
    // The mode stored in the zip is derived from the file on disk: 0755 if its owner may run it,
    // 0644 if not.
    EXPECT_EQ(file.mode, executable(root / name) ? 0755u : 0644u) << name;
  }
  // Together with the loop this compares both ways: no entry without a file, and no file left out
  // of the zip.
  EXPECT_EQ(names, files);
  // The entry has no leading pathcover/, so the files lie at the root of the zip.
  EXPECT_TRUE(zip.count("problem.yaml"));
  // The tests are deflated, and the same files give the same bytes.
  for (const auto& [name, file] : zip) {
    // Small files are left out, as deflating them may gain nothing. Method 8 is the zip format's
    // number for deflate.
    if (name.rfind("data/secret/", 0) == 0 && file.data.size() > 1000) {
      EXPECT_EQ(file.method, 8u) << name;
    }
  }
  // A second run into another folder must give the same zip, so neither the time nor the target
  // path may find its way into it.
  EXPECT_EQ(package(dir, "kattis", "again").exitStatus, 0);
  EXPECT_EQ(readFile(dir.path("again/pathcover.zip")),
            readFile(dir.path("made/here/pathcover.zip")));
}

// What DOMjudge's import and judgehost do with the output validator: only base names, the
// executable bit only on build and run, build run in the folder, then run called by an
// unprivileged user with the contestant's output on standard input.
TEST(ProblemPackage, DomjudgeImportKeepsTheOutputValidatorWorking) {
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis", "out").exitStatus, 0);
  fs::path validator = dir.path("validator");
  for (const auto& [name, file] : readZip(readFile(dir.path("out/pathcover.zip")))) {
    if (name.rfind("output_validators/", 0) != 0) continue;
    // "output_validators/pathcover/run" becomes "run", so all the files land side by side in one
    // folder.
    std::string base = fs::path(name).filename().string();
    // The checker itself is written without its executable bit, as an import leaves it, and the
    // package's build and run must cope with that.
    writeFile(validator / base, file.data, base == "build" || base == "run" ? 0755 : 0644);
  }
  RunOptions options;
  // build is called with the validator's folder as its working directory, and before unprivileged
  // is set, so it runs as the user who owns the files.
  options.workingDirectory = validator.string();
  ProcessRun build = runProcess((validator / "build").string(), {"build"}, options);
  ASSERT_EQ(build.exitStatus, 0) << build.standardError;

  fs::create_directories(dir.path("feedback"));
  // The unprivileged user must be able to write judgemessage.txt into a folder that the test's own
  // user created.
  fs::permissions(dir.path("feedback"), fs::perms::all);
  options.unprivileged = true;
  options.workingDirectory = dir.path();
  for (const StagedTest& test : stagedTests()) {
    SCOPED_TRACE(test.name);
    dir.write("input", test.input);
    dir.write("answer", test.answer);
    // The staged answer plays the contestant's output as well, since it is a full output with the
    // paths and not just a count.
    options.standardInput = dir.path("answer");
    ProcessRun run =
        runProcess((validator / "run").string(), {"run", "input", "answer", "feedback/"}, options);
    EXPECT_EQ(run.exitStatus, 42) << run.standardError;
    // An exact match on each test also shows that the message is replaced from run to run and not
    // appended.
    EXPECT_EQ(dir.read("feedback/judgemessage.txt"), "accepted\n");
  }
  // The input and answer of the last test are still in place. An output of 0 paths leaves vertices
  // uncovered, as a valid input has at least one, so the checker must name a vertex.
  dir.write("output", "0\n");
  options.standardInput = dir.path("output");
  ProcessRun run =
      runProcess((validator / "run").string(), {"run", "input", "answer", "feedback/"}, options);
  EXPECT_EQ(run.exitStatus, 43);
  EXPECT_EQ(dir.read("feedback/judgemessage.txt").rfind("wrong answer: vertex ", 0), 0u);
}

TEST(ProblemPackage, KattisInputValidator) {
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis", "out").exitStatus, 0);
  fs::path validator = dir.path("out/pathcover/input_validators/validate");
  RunOptions options;
  options.workingDirectory = validator.string();
  ASSERT_EQ(runProcess((validator / "build").string(), {"build"}, options).exitStatus, 0);
  options.workingDirectory = dir.path();  // problemtools runs it elsewhere

  auto validate = [&](const std::string& input) {
    options.standardInput = dir.write("input", input);
    return runProcess((validator / "run").string(), {"run"}, options);
  };
  for (const StagedTest& test : stagedTests()) {
    ProcessRun run = validate(test.input);
    EXPECT_EQ(run.exitStatus, 42) << test.name << ": " << run.standardError;
  }
  // validate's own message, with 43; validate run on the same file agrees.
  std::string mostEdgeLines = "1\n";
  for (int i = 0; i < 200000; ++i) mostEdgeLines += "1 1\n";
  struct Case {
    const char* label;
    std::string input;
    std::string message;  // empty when valid
  };
  const Case cases[] = {
      {"one edge", "3\n1 2\n", ""},
      {"no edges", "3\n", ""},
      {"a loop", "2\n2 2\n", ""},
      // validate's rules
      {"n of 0", "0\n", "1:1: the number of vertices 0 is not in 1..25"},
      {"n of 26", "26\n", "1:1: the number of vertices 26 is not in 1..25"},
      {"a vertex above n", "3\n1 4\n", "2:3: vertex 4 is not in 1..n"},
      {"a leading zero", "3\n01 2\n", "2:1: \"01\" is not a plain decimal number"},
      {"a sign", "3\n+1 2\n", "2:1: \"+1\" is not a plain decimal number"},
      {"an odd count of numbers", "3\n1 2\n3\n", "3:1: the edge has no target"},
      {"no line end at the end", "3\n1 2", "2:4: the last line has no line end"},
      {"a letter", "3\n1 x\n", "2:3: \"x\" is not a plain decimal number"},
      {"an empty file", "", "1:1: expected the number of vertices"},
      // the layout, which problemtools alters to see that some validator notices
      {"a second space", "3\n1  2\n", "2:3: two spaces in a row"},
      {"a space at the end of a line", "3\n1 2 \n", "2:4: a space at the end of the line"},
      {"a blank line", "3\n1 2\n\n2 3\n", "3:1: an empty line"},
      {"a tab", "3\n1\t2\n", "2:2: a tab (numbers are separated by one space)"},
      {"two edges on a line", "3\n1 2 2 3\n", "2:5: a third number on an edge's line"},
      {"n and an edge on a line", "3 1 2\n",
       "1:3: the number of vertices is not alone on its line"},
      {"CR LF line ends", "3\r\n1 2\r\n", "1:2: a CR (lines end with an LF alone)"},
      // the statements' bound
      {"200000 edge lines", mostEdgeLines, ""},
      {"200001 edge lines", mostEdgeLines + "1 1\n", "200002:1: more than 200000 edge lines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ProcessRun run = validate(c.input);
    std::string expected = c.message.empty() ? "" : "<standard input>:" + c.message + "\n";
    EXPECT_EQ(run.exitStatus, c.message.empty() ? 42 : 43);
    EXPECT_EQ(run.standardError, expected);
    ProcessRun own = runProcess(VALIDATE_PROGRAM, {"validate", "-"}, options);
    EXPECT_EQ(own.exitStatus, c.message.empty() ? 0 : 1);
    EXPECT_EQ(own.standardError, expected);
  }
}

// Every staged answer, a full output of solve, is a valid answer to its input: a cover by the
// checker's rules with the least count.
TEST(ProblemData, ValidateAcceptsEveryTestWithItsAnswer) {
  std::vector<StagedTest> tests = stagedTests();
  // Without any tests the loop would check nothing and pass.
  ASSERT_FALSE(tests.empty());
  TempDir dir;
  for (const StagedTest& test : tests) {
    SCOPED_TRACE(test.name);
    // The first line end must not be the last character: in "2\n1 2 3\n4\n" it is at 1 of 10
    // characters, while in a bare "2\n" it is at the end. An empty answer fails too, as both sides
    // are then npos.
    EXPECT_NE(test.answer.find('\n'), test.answer.size() - 1) << "only a count";
    // Given a second file, validate checks the answer against the input, not only the input's
    // form.
    ProcessRun run = runProcess(VALIDATE_PROGRAM, {"validate", dir.write("input", test.input),
                                                   dir.write("answer", test.answer)});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
  }
}

// A folder named like an option is a folder to pdflatex too.
TEST(ProblemPackage, CmsTaskInAFolderNamedLikeAnOption) {
  TempDir dir;
  RunOptions options;
  // The folder's name must reach the program as a relative path that begins with a dash. package()
  // would put the temporary folder's path before it and hide the case.
  options.workingDirectory = dir.path();
  ProcessRun run = runProcess(PACKAGE_PROGRAM, {"problem-package", "cms", "-out"}, options);
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_TRUE(dir.exists("-out/pathcover/statement/english.pdf"));
}

TEST(ProblemPackage, CmsTask) {
  std::vector<StagedTest> tests = stagedTests();
  TempDir dir;
  // Without TeX and librsvg no PDF can be made: both are named at once, and nothing is written,
  // not even the folder.
  RunOptions noTex;
  noTex.environment = {"PATH=/nonexistent"};
  ProcessRun run = package(dir, "cms", "out", noTex);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError,
            "problem-package: the cms package needs pdflatex with the cm-super fonts (Debian: "
            "texlive-latex-base texlive-latex-recommended texlive-lang-cyrillic cm-super) and "
            "rsvg-convert (Debian: librsvg2-bin), which are not installed; in a checkout, "
            "setup/packages package installs them\n");
  EXPECT_FALSE(dir.exists("out"));

  run = package(dir, "cms", "out");
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  fs::path root = dir.path("out/pathcover");
  EXPECT_EQ(readFile(root / "task.yaml"),
            "name: pathcover\ntitle: Path Cover\nprimary_language: en\ntime_limit: " +
                std::to_string(stagedLimit(PACKAGE_DATA_DIR, "time_limit")) + ".0\nmemory_limit: " +
                std::to_string(stagedLimit(PACKAGE_DATA_DIR, "memory_limit")) +
                "\ntoken_mode: disabled\nn_input: " + std::to_string(tests.size()) +
                "\ninfile: \"\"\noutfile: \"\"\npublic_testcases: 0, 1\n");
  EXPECT_EQ(readFile(root / "statement/english.pdf").rfind("%PDF-", 0), 0u);
  EXPECT_EQ(filesBelow(root / "statement"), (std::set<std::string>{"english.pdf", "russian.pdf"}));
  EXPECT_TRUE(executable(root / "check/checker"));
  EXPECT_EQ(filesBelow(root / "input").size(), tests.size());
  EXPECT_EQ(filesBelow(root / "output").size(), tests.size());
  for (std::size_t i = 0; i < tests.size(); ++i) {
    SCOPED_TRACE(tests[i].name);
    std::string input = (root / "input" / ("input" + std::to_string(i) + ".txt")).string();
    std::string output = (root / "output" / ("output" + std::to_string(i) + ".txt")).string();
    EXPECT_EQ(readFile(input), tests[i].input);
    ProcessRun checked =
        runProcess((root / "check/checker").string(), {"checker", input, output, output});
    EXPECT_EQ(checked.exitStatus, 0);
    EXPECT_EQ(checked.standardOutput, "1.0\n");
    EXPECT_EQ(checked.standardError, "translate:success\nADMIN_MESSAGE: accepted\n");
  }
}

// Every PDF statement as a reader and an importer see it: one page; outline fonts, embedded,
// with Unicode maps (pdffonts): TeX's Type 1 fonts for the text, and the TrueType font cairo
// embeds for the figure's numbers; the limits its judge enforces, the input's bound, the samples
// by their labels and the figure in its text (pdftotext), and the same bytes from a second run.
TEST(ProblemPackage, PdfStatements) {
  TempDir dir;
  ASSERT_EQ(package(dir, "cms", "cms").exitStatus, 0);
  ASSERT_EQ(package(dir, "kattis", "kattis").exitStatus, 0);
  ASSERT_EQ(package(dir, "kattis", "again").exitStatus, 0);
  EXPECT_EQ(readFile(dir.path("again/pathcover/problem.pdf")),
            readFile(dir.path("kattis/pathcover/problem.pdf")));
  std::string time = std::to_string(stagedLimit(PACKAGE_DATA_DIR, "time_limit"));
  std::string memory = std::to_string(stagedLimit(PACKAGE_DATA_DIR, "memory_limit"));
  struct Case {
    std::string pdf;
    std::string limits;
    std::string sample;  // a sample's label before its number
    std::string input;   // the headings of the samples' two columns
    std::string output;
    std::string figure;  // the start of the words under the figure
  };
  const Case cases[] = {
      // problemtools derives its time limit and DOMjudge pins its own.
      {"kattis/pathcover/problem.pdf",
       "The time limit is given by the judging system. Memory limit: " + memory + " MiB.", "Sample",
       "Input", "Output", "The picture shows the graph"},
      {"cms/pathcover/statement/english.pdf",
       "Time limit: " + time + " s per test. Memory limit: " + memory + " MiB.", "Sample", "Input",
       "Output", "The picture shows the graph"},
      {"cms/pathcover/statement/russian.pdf",
       "Ограничение времени: " + time + " с на тест. Ограничение памяти: " + memory + " МиБ.",
       "Пример", "Входные данные", "Выходные данные", "На рисунке показан граф"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pdf);
    ProcessRun fonts = runProcess("/usr/bin/pdffonts", {"pdffonts", dir.path(c.pdf)});
    ASSERT_EQ(fonts.exitStatus, 0) << "pdffonts (Debian: poppler-utils): " << fonts.standardError;
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = fonts.standardOutput.find('\n', at)) != std::string::npos;
         at = end + 1)
      lines.push_back(fonts.standardOutput.substr(at, end - at));
    ASSERT_GT(lines.size(), 2u);
    int type1 = 0, trueType = 0;
    for (std::size_t i = 2; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i]);
      type1 += lines[i].find(" Type 1 ") != std::string::npos;
      trueType += lines[i].find(" TrueType ") != std::string::npos;
      EXPECT_NE(lines[i].find(" yes yes yes "), std::string::npos);  // embedded, subset, Unicode
    }
    EXPECT_GT(type1, 0);
    EXPECT_EQ(type1 + trueType, static_cast<int>(lines.size()) - 2) << fonts.standardOutput;
    ProcessRun info = runProcess("/usr/bin/pdfinfo", {"pdfinfo", dir.path(c.pdf)});
    EXPECT_NE(info.standardOutput.find("\nPages:           1\n"), std::string::npos)
        << info.standardOutput;
    ProcessRun text = runProcess("/usr/bin/pdftotext", {"pdftotext", dir.path(c.pdf), "-"});
    EXPECT_NE(text.standardOutput.find(c.limits), std::string::npos) << text.standardOutput;
    EXPECT_NE(text.standardOutput.find("200 000"), std::string::npos);  // the edge lines' bound
    // The labels' column comes first.
    EXPECT_NE(text.standardOutput.find(c.sample + " 1\n\n" + c.sample + " 2\n"), std::string::npos);
    // The text comes column by column: the first sample's input, then its output.
    EXPECT_NE(text.standardOutput.find(c.input + "\n4\n1 2\n2 3\n4 3\n"), std::string::npos)
        << text.standardOutput;
    EXPECT_NE(text.standardOutput.find(c.output + "\n2\n1 2 3\n4\n"), std::string::npos);
    // The figure's own caption, then the words under it.
    EXPECT_LT(text.standardOutput.find("n = 4, 3 "), text.standardOutput.find(c.figure))
        << text.standardOutput;
    EXPECT_NE(text.standardOutput.find(c.figure), std::string::npos);
  }
}

TEST(ProblemPackage, EjudgeFolder) {
  std::vector<StagedTest> tests = stagedTests();
  TempDir dir;
  ASSERT_EQ(package(dir, "ejudge", "out").exitStatus, 0);
  fs::path root = dir.path("out/pathcover");
  std::string config = readFile(root / "problem.cfg");
  // Each line is searched for with the line ends around it, so it must stand alone and complete,
  // not as part of a longer one.
  for (const char* line : {"\n[problem]\n", "\ncheck_cmd = \"check-ejudge\"\n", "\nuse_corr = 1\n",
                           "\ntest_pat = \"%03d.dat\"\n", "\ncorr_pat = \"%03d.ans\"\n"})
    EXPECT_NE(config.find(line), std::string::npos) << line;
  EXPECT_TRUE(executable(root / "check-ejudge"));
  // Two files for each test, the .dat and the .ans, and nothing else in the folder.
  EXPECT_EQ(filesBelow(root / "tests").size(), 2 * tests.size());
  for (std::size_t i = 0; i < tests.size(); ++i) {
    SCOPED_TRACE(tests[i].name);
    char name[24];
    // Counts from 1 with three digits, as the %03d patterns in problem.cfg do: index 0 is 001. The
    // buffer has room for the 20 digits of the largest 64-bit number.
    std::snprintf(name, sizeof name, "%03zu", i + 1);
    std::string input = (root / "tests" / (std::string(name) + ".dat")).string();
    std::string answer = (root / "tests" / (std::string(name) + ".ans")).string();
    EXPECT_EQ(readFile(input), tests[i].input);
    // This checker takes the contestant's output before the answer, the other way round from the
    // CMS one. Here both are the packaged answer, which must be accepted with status 0.
    ProcessRun checked =
        runProcess((root / "check-ejudge").string(), {"check-ejudge", input, answer, answer});
    EXPECT_EQ(checked.exitStatus, 0) << checked.standardError;
  }
}

TEST(ProblemPackage, PolygonFolder) {
  std::vector<StagedTest> tests = stagedTests();
  TempDir dir;
  ASSERT_EQ(package(dir, "polygon", "out").exitStatus, 0);
  fs::path root = dir.path("out/pathcover");
  // Looks only at the top level, so the solutions in their own folder do not count.
  std::set<std::string> top;
  for (const fs::directory_entry& entry : fs::directory_iterator(root))
    if (entry.path().extension() == ".cpp") top.insert(entry.path().filename().string());
  EXPECT_EQ(top, (std::set<std::string>{"check.cpp", "validator.cpp"}));
  // No include in quotes may remain, as each source has to compile by itself, without the
  // project's headers beside it.
  for (const char* source : {"check.cpp", "validator.cpp"})
    EXPECT_EQ(readFile(root / source).find("#include \""), std::string::npos) << source;
  EXPECT_EQ(readFile(root / "solutions/pathcover.cpp"),
            readFile(fs::path(PACKAGE_DATA_DIR) / "submissions/accepted/pathcover.cpp"));
  // One file for each test: only the inputs are packaged here, with no answers beside them.
  EXPECT_EQ(filesBelow(root / "tests").size(), tests.size());
  for (std::size_t i = 0; i < tests.size(); ++i) {
    // At least two digits, counted from 1: index 0 gives 01, index 8 gives 09 and index 9 gives
    // 10.
    std::string name = std::string(i < 9 ? 1 : 0, '0') + std::to_string(i + 1);
    EXPECT_EQ(readFile(root / "tests" / name), tests[i].input) << name;
  }
  // Both languages must have the same parts, and the comparison of the whole set also turns up any
  // file beyond them.
  std::set<std::string> sections;
  for (const char* language : {"english/", "russian/"})
    for (const char* part :
         {"name.tex", "legend.tex", "input.tex", "output.tex", "notes.tex", "sample-01.pdf"})
      sections.insert(std::string(language) + part);
  EXPECT_EQ(filesBelow(root / "statement-sections"), sections);
  EXPECT_EQ(readFile(root / "statement-sections/russian/name.tex"), "Покрытие путями\n");
}

// Every packaged submission through the local judge's submissions mode, on the packaged tests,
// as a setter judges them: the folder each is filed in is the verdict it must get, so a
// submission filed later is judged as well. Side by side (the test's PROCESSORS), up to each
// one's first failure, in CPU time.
TEST(ProblemData, TheJudgeGivesEverySubmissionItsFolder) {
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis", "out").exitStatus, 0);
  fs::path root = dir.path("out/pathcover");
  std::size_t submissions = 0;
  std::map<std::string, int> judged;
  for (const fs::directory_entry& folder : fs::directory_iterator(root / "submissions"))
    for (const fs::directory_entry& submission : fs::directory_iterator(folder.path())) {
      EXPECT_EQ(submission.path().extension(), ".cpp")
          << submission.path() << ": the judge compiles C++ alone";
      ++submissions;
      ++judged[folder.path().filename().string()];
    }
  ProcessRun run = runProcess(JUDGE_PROGRAM, {"judge", (root / "submissions").string(),
                                              (root / "data").string(), "-j", JUDGE_JOBS});
  EXPECT_EQ(run.exitStatus, 0) << run.standardOutput << run.standardError;
  EXPECT_EQ(run.standardError, "");
  std::string all = std::to_string(submissions);
  EXPECT_NE(run.standardOutput.find("\n" + all + " of " + all + " submissions as expected; "),
            std::string::npos)
      << run.standardOutput;
  EXPECT_GE(judged["accepted"], 1);
  EXPECT_GE(judged["wrong_answer"], 1);
}

// Each submission on every test through the packaged output validator, as problemtools and
// DOMjudge judge them: the accepted one everywhere, each wrong one rejected where it is wrong.
TEST(ProblemData, SubmissionsAreJudgedAsFiled) {
  // Compiles each submission once, runs it on every test and stores the checker's verdict by
  // submission and test. The expectations at the end are then read from that table.
  TempDir dir;
  ASSERT_EQ(package(dir, "kattis", "out").exitStatus, 0);
  fs::path root = dir.path("out/pathcover");
  // The checker is called directly, without the package's build and run, which other tests cover.
  fs::path checker = root / "output_validators/pathcover/check-kattis";
  std::map<std::string, std::string> programs;
  for (const char* submission : {"accepted/pathcover", "wrong_answer/matching",
                                 "wrong_answer/too_many_paths", "wrong_answer/malformed"}) {
    // The last part of the path names both the program and its row in the table:
    // "wrong_answer/matching" becomes "matching".
    std::string program = dir.path(fs::path(submission).filename().string());
    ProcessRun compiled =
        runProcess(GXX, {"g++", "-std=c++20", "-O2", "-o", program,
                         (root / "submissions" / (std::string(submission) + ".cpp")).string()});
    ASSERT_EQ(compiled.exitStatus, 0) << compiled.standardError;
    programs[fs::path(submission).filename().string()] = program;
  }
  fs::create_directories(dir.path("feedback"));
  // The message of each submission on each test, "accepted" when accepted.
  std::map<std::string, std::map<std::string, std::string>> verdicts;
  for (const StagedTest& test : stagedTests()) {
    std::string input = (root / "data" / (test.name + ".in")).string();
    std::string answer = (root / "data" / (test.name + ".ans")).string();
    for (const auto& [name, program] : programs) {
      // Fresh options for each program, since standardInput is first the test's input and then,
      // for the checker, what the program printed.
      RunOptions options;
      options.standardInput = input;
      ProcessRun output = runProcess(program, {name}, options);
      dir.write("output", output.standardOutput);
      options.standardInput = dir.path("output");
      ProcessRun checked = runProcess(
          checker.string(), {"check-kattis", input, answer, dir.path("feedback/")}, options);
      std::string message = dir.read("feedback/judgemessage.txt");
      // The status and the message must tell the same story: 42 goes with "accepted" and 43 with
      // any other message.
      EXPECT_EQ(checked.exitStatus, message == "accepted\n" ? 42 : 43) << name << " " << test.name;
      verdicts[name][test.name] = message.substr(0, message.find(':'));
    }
  }
  // A test by its family's name, whatever its number.
  auto on = [&](const std::string& submission, const std::string& family) {
    // A name matches when it ends in a dash and the family. The length is compared first, so that
    // neither subtraction can go below zero.
    for (const auto& [test, verdict] : verdicts[submission])
      if (test.size() > family.size() && test.substr(test.size() - family.size()) == family &&
          test[test.size() - family.size() - 1] == '-')
        return verdict;
    // The lambda returns a string, so it cannot use ASSERT. The empty string it gives back equals
    // no verdict, so the caller's check fails too.
    ADD_FAILURE() << "no test " << family;
    return std::string();
  };
  for (const auto& [test, verdict] : verdicts["pathcover"])
    EXPECT_EQ(verdict, "accepted\n") << test;
  // n minus a maximum matching fails on every cycle family.
  for (const char* family : {"cycles-of-two", "cycle-of-25", "cycles-of-3-to-7", "triangles",
                             "hidden-cycle", "loops-only"})
    EXPECT_EQ(on("matching", family), "wrong answer") << family;
  // A submission that printed too many paths everywhere would be rejected here as well. It has to
  // be right where its count is the least, and wrong on the complete graph.
  EXPECT_EQ(on("too_many_paths", "empty-25"), "accepted\n");
  EXPECT_EQ(on("too_many_paths", "complete-25"), "wrong answer");
  // Its output breaks the format itself, so the test's graph makes no difference and the verdict
  // is the same on all of them.
  for (const auto& [test, verdict] : verdicts["malformed"])
    EXPECT_EQ(verdict, "presentation error") << test;
}

}  // namespace
