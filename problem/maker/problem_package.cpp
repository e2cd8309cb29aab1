// problem-package: the path cover problem as a package for one judging system. Call:
// problem-package FORMAT DIR [--language en|ru], FORMAT one of kattis, cms, ejudge, polygon; it
// writes DIR/pathcover/ (and DIR/pathcover.zip for kattis), its checker speaking the language,
// each test with its picture, and DIR/pathcover-tests.html, every test on one page for the jury.
// Made from what the build staged in PACKAGE_DATA beside the program (the tests with their
// descriptions, the limits, the statement's sources, the submissions, the Kattis scripts, the
// Polygon check.cpp and validator.cpp) and from the checkers beside it.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/arguments.h"
#include "framework/help_and_version.h"
#include "host/child_process.h"
#include "host/fault.h"
#include "host/limits.h"
#include "host/output_line.h"
#include "host/program_path.h"
#include "host/shown.h"
#include "host/temporary_folder.h"
#include "host/test_folder.h"
#include "host/usage.h"
#include "host/whole_file.h"
#include "platform/platform.h"
#include "problem/maker/limit_placeholders.h"
#include "problem/maker/made_by_this_run.h"
#include "problem/maker/new_files.h"
#include "problem/maker/overview_page.h"
#include "problem/maker/picture_pdf.h"
#include "problem/maker/statement.h"
#include "problem/maker/test_pictures.h"
#include "problem/maker/zip_archive.h"

namespace fs = std::filesystem;

namespace {

// After "usage: " and the name the program was started by.
const char Usage[] =
    " FORMAT DIR [--language en|ru]\n"
    "Writes the path cover problem into DIR/pathcover/ as a package for one judging system.\n"
    "DIR is created when missing; an existing DIR/pathcover is replaced. The checker's messages\n"
    "are in the language given, English unless told ru, set in the package for its judge.\n"
    "Each test comes with its picture, and DIR/pathcover-tests.html shows them all.\n"
    "FORMAT is one of:\n"
    "  kattis   the Kattis problem format (problemtools, DOMjudge), and DIR/pathcover.zip\n"
    "           to import into DOMjudge\n"
    "  cms      a task folder for CMS's YAML loader\n"
    "  ejudge   a problem folder for ejudge, with its problem section in problem.cfg\n"
    "  polygon  check.cpp, validator.cpp, the tests' inputs, the main solution and the\n"
    "           statement for Polygon\n";

const char ShortName[] = "pathcover";

// Every file of a package is new in the package's own partial folder.
void writeFile(const fs::path& path, const std::string& bytes, bool executable = false) {
  writeNewFile(path, bytes, executable);
}

std::string numbered(std::size_t number, std::size_t digits) {
  std::string text = std::to_string(number);
  return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

struct ProblemTest {
  std::string staged;  // as the stage names it: sample/ or secret/, then the name
  std::string name;    // the file name without .in
  std::string input;
  std::string answer;
  std::string description;  // one line, with its line end
  TestPicture picture;
};

// What every format is made from.
struct Sources {
  fs::path data;      // the staged folder
  fs::path programs;  // the folder of this program and the checkers
  Limits limits;
  std::vector<ProblemTest> samples;
  std::vector<ProblemTest> secret;

  std::vector<ProblemTest> allTests() const {
    std::vector<ProblemTest> tests = samples;
    tests.insert(tests.end(), secret.begin(), secret.end());
    return tests;
  }

  // The language of the checker's messages: "en" or "ru".
  std::string language = "en";

  // A checker or tool beside this program, by its name in the build or once installed.
  bool installed = false;  // this program is pathcover-package, not the build's problem-package

  // A checker or tool beside this program: by its name in the build, or once installed by its
  // installed name alone, so that a foreign program named like a build's is never packaged.
  fs::path program(const char* buildName, const char* installedName) const {
    fs::path path = programs / (installed ? installedName : buildName);
    if (!fs::exists(path)) throw HostFault(shown(path) + " is missing");
    return path;
  }

  // The first sample's picture, for the statements, and its name beside them.
  std::string figureName() const { return "sample-" + samples.front().name + ".pdf"; }
  std::string figurePdf() const { return pdfOfPicture(samples.front().picture.svg); }

  // A staged file with the limits filled in.
  std::string limited(const fs::path& path) const {
    return withLimits(readWholeFile(path), limits);
  }

  Statement statement(const char* language) const {
    fs::path path = data / "statement" / (std::string(language) + ".md");
    std::string source = readWholeFile(path);
    if (!statesLimits(source))
      throw HostFault(shown(path) + " does not state the time and memory limits");
    std::optional<Statement> statement = parseStatement(withLimits(source, limits));
    if (!statement) throw HostFault(shown(path) + " lacks the title, the legend or a section");
    return *statement;
  }
};

// The staged tests of one group, each with its picture.
std::vector<ProblemTest> testsOf(const std::vector<StagedTest>& staged, const char* group) {
  std::vector<ProblemTest> tests;
  for (const StagedTest& test : staged) {
    if (test.group != group) continue;
    std::string bytes = readWholeFile(test.input);
    tests.push_back({test.name, test.stem, bytes, readWholeFile(test.answer),
                     readWholeFile(test.description), drawTest(test.name, bytes)});
  }
  return tests;
}

// Every file below `from`, at the same place below `to`.
void copyTree(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    if (entry.is_regular_file())
      writeFile(to / fs::relative(entry.path(), from), readWholeFile(entry.path()));
}

// The checker's language fixed where the judge passes it no setting: the two bytes after the
// marker, in check-cms's binary or in the definition of Polygon's check.cpp
// (judges/language.cpp).
std::string withLanguage(std::string checker, const std::string& marker, const Sources& sources,
                         const fs::path& from) {
  std::size_t at = checker.find(marker);
  if (at == std::string::npos || checker.find(marker, at + 1) != std::string::npos)
    throw HostFault(shown(from) + " has no single place for the language of its messages");
  checker.replace(at + marker.size(), 2, sources.language);
  return checker;
}

// A folder that problemtools runs as a program (it needs an executable build) and that a
// DOMjudge import keeps working: only build and run keep their executable bit there, so build
// restores the binary's.
void writeValidator(const Sources& sources, const char* scripts, const fs::path& folder,
                    const fs::path& binary, const char* binaryName) {
  for (const char* script : {"build", "run"})
    writeFile(folder / script, readWholeFile(sources.data / scripts / script), true);
  writeFile(folder / binaryName, readWholeFile(binary), true);
}

// Each test by its name in the package, with its description: the list the formats without a
// place for descriptions get as tests.txt.
void writeTestList(const fs::path& root, const std::vector<std::string>& names,
                   const std::vector<ProblemTest>& tests) {
  std::string list;
  for (std::size_t i = 0; i < tests.size(); ++i)
    list += names[i] + " (" + tests[i].staged + "): " + tests[i].description;
  writeFile(root / "tests.txt", list);
}

// pdflatex with the cm-super fonts: without them TeX draws the Cyrillic as bitmaps.
fs::path pdfLatex() {
  std::optional<fs::path> pdflatex = programOnPath("pdflatex");
  std::optional<fs::path> kpsewhich = programOnPath("kpsewhich");
  ChildCommand fonts;
  if (kpsewhich) {
    fonts.program = kpsewhich->string();
    fonts.arguments = {"kpsewhich", "cm-super-t2a.enc"};
  }
  if (!pdflatex || !kpsewhich || !exitsCleanly(fonts))
    throw HostFault(
        "the PDF statements are made by pdflatex with the cm-super fonts, which are not "
        "installed (Debian: texlive-latex-base texlive-latex-recommended "
        "texlive-lang-cyrillic cm-super)");
  return *pdflatex;
}

void requirePdfLatex() {
  pdfLatex();
}

const StatementLanguage& wordsOf(const std::string& language) {
  return language == "ru" ? Russian : English;
}

// The statement in one language as a PDF, made in a temporary folder of its own with the figure.
void writeStatementPdf(const Sources& sources, const char* language, const std::string& figure,
                       const fs::path& pdf) {
  std::vector<Sample> samples;
  for (const ProblemTest& test : sources.samples) samples.push_back({test.input, test.answer});
  TemporaryFolder work("statement");
  writeNewFile(work.file(sources.figureName().c_str()), figure);
  writeNewFile(work.file("statement.tex"),
               pdfLatexDocument(sources.statement(language), samples, wordsOf(language),
                                sources.figureName()));
  ChildCommand command;
  command.program = pdfLatex().string();
  command.arguments = {"pdflatex", "-interaction=batchmode", "-halt-on-error", "-no-shell-escape",
                       "statement.tex"};
  command.workingDirectory = work.path().string();
  // TeX makes the Cyrillic fonts' metrics on first use: into the folder, not the user's home.
  command.extraEnvironment = {"TEXMFVAR=" + work.file("texmf-var").string(), "SOURCE_DATE_EPOCH=0",
                              "FORCE_SOURCE_DATE=1"};
  if (!exitsCleanly(command)) throw HostFault("pdflatex could not make " + shown(pdf));
  writeNewFile(pdf, readWholeFile(work.file("statement.pdf")));
}

void writeKattis(const Sources& sources, const fs::path& root) {
  requirePdfLatex();
  requirePictureConverter();
  std::string figure = sources.figurePdf();
  // DOMjudge's import takes problem.pdf at the archive's root as the statement.
  writeStatementPdf(sources, "en", figure, root / "problem.pdf");
  // The output validator takes the language from the problem's validator flags. problemtools
  // derives its time limit from the accepted submissions (problem.yaml says how); DOMjudge
  // takes the pinned one from its own file at the package's root, and nowhere else.
  writeFile(root / "problem.yaml", sources.limited(sources.data / "kattis" / "problem.yaml") +
                                       "validator_flags: --language=" + sources.language + "\n");
  writeFile(root / "domjudge-problem.ini",
            "timelimit = " + std::to_string(sources.limits.timeSeconds) + "\n");
  for (const char* language : {"en", "ru"})
    writeFile(root / "problem_statement" / ("problem." + std::string(language) + ".tex"),
              kattisLatex(sources.statement(language), wordsOf(language), sources.figureName()));
  writeFile(root / "problem_statement" / sources.figureName(), figure);
  for (const auto& [group, tests] :
       {std::pair{"sample", &sources.samples}, std::pair{"secret", &sources.secret}})
    for (const ProblemTest& test : *tests) {
      writeFile(root / "data" / group / (test.name + ".in"), test.input);
      writeFile(root / "data" / group / (test.name + ".ans"), test.answer);
      writeFile(root / "data" / group / (test.name + ".desc"), test.description);
    }
  writeValidator(sources, "kattis/input_validator", root / "input_validators" / "validate",
                 sources.program("validate", "pathcover-validate"), "validate");
  writeValidator(sources, "kattis/output_validator", root / "output_validators" / ShortName,
                 sources.program("check-kattis", "pathcover-kattis"), "check-kattis");
  copyTree(sources.data / "submissions", root / "submissions");
}

// DOMjudge looks for problem.yaml at the top of the archive, so entries start below the folder.
void writeKattisZip(const fs::path& root, const fs::path& zip) {
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
  std::sort(files.begin(), files.end());
  std::vector<ZipEntry> entries;
  for (const fs::path& file : files) {
    fs::perms perms = fs::status(root / file).permissions();
    entries.push_back({file.generic_string(), readWholeFile(root / file),
                       (perms & fs::perms::owner_exec) != fs::perms::none});
  }
  writeNewFile(zip, zipArchive(entries));
}

bool sameFile(const fs::path& a, const platform::FileIdentity& b) {
  platform::FileIdentity identity;
  return platform::identifyFile(a.c_str(), identity) && identity == b;
}

// The package must not replace the data it is made from: its folder is neither the data folder
// nor inside it nor around it, whatever links or other spellings lead there.
void refuseDataFolder(const fs::path& root, const fs::path& data) {
  platform::FileIdentity dataIdentity, rootIdentity;
  if (!platform::identifyFile(data.c_str(), dataIdentity))
    throw HostFault("cannot find " + shown(data));
  for (fs::path folder = fs::weakly_canonical(root);; folder = folder.parent_path()) {
    if (sameFile(folder, dataIdentity))
      throw HostFault(shown(root) + " would replace the data it is made from, " + shown(data));
    if (folder == folder.parent_path()) break;
  }
  if (!platform::identifyFile(root.c_str(), rootIdentity)) return;
  for (fs::path folder = fs::canonical(data);; folder = folder.parent_path()) {
    if (sameFile(folder, rootIdentity))
      throw HostFault(shown(root) + " would replace the data it is made from, " + shown(data));
    if (folder == folder.parent_path()) break;
  }
}

std::string publicTests(const Sources& sources) {
  std::string list;
  for (std::size_t i = 0; i < sources.samples.size(); ++i) {
    if (i > 0) list += ", ";
    list += std::to_string(i);
  }
  return list;
}

void writeCms(const Sources& sources, const fs::path& root) {
  requirePdfLatex();
  requirePictureConverter();
  std::vector<ProblemTest> tests = sources.allTests();
  Statement statement = sources.statement("en");
  // Tests from standard input to standard output, the samples public, and no tokens.
  std::string task = "name: " + std::string(ShortName) + "\n";
  task += "title: " + statement.title + "\n";
  task += "primary_language: en\n";
  task += "time_limit: " + std::to_string(sources.limits.timeSeconds) + ".0\n";
  task += "memory_limit: " + std::to_string(sources.limits.memoryMiB) + "\n";
  task += "token_mode: disabled\n";
  task += "n_input: " + std::to_string(tests.size()) + "\n";
  task += "infile: \"\"\n";
  task += "outfile: \"\"\n";
  task += "public_testcases: " + publicTests(sources) + "\n";
  writeFile(root / "task.yaml", task);
  std::vector<std::string> names;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    names.push_back("input" + std::to_string(i) + ".txt");
    writeFile(root / "input" / names.back(), tests[i].input);
    writeFile(root / "output" / ("output" + std::to_string(i) + ".txt"), tests[i].answer);
  }
  writeTestList(root, names, tests);
  fs::path checker = sources.program("check-cms", "pathcover-cms");
  writeFile(root / "check" / "checker",
            withLanguage(readWholeFile(checker), "pathcover-package-language:", sources, checker),
            true);

  // CMS's loader takes statement/LANGUAGE.pdf, the language named in English, as that
  // language's statement: both are loaded, English the primary one.
  std::string figure = sources.figurePdf();
  writeStatementPdf(sources, "en", figure, root / "statement" / "english.pdf");
  writeStatementPdf(sources, "ru", figure, root / "statement" / "russian.pdf");
}

void writeEjudge(const Sources& sources, const fs::path& root) {
  Statement statement = sources.statement("en");
  // ejudge gives the checker the language in its environment.
  writeFile(root / "problem.cfg", sources.limited(sources.data / "ejudge" / "problem.cfg") +
                                      "checker_env = \"PATHCOVER_LANGUAGE=" + sources.language +
                                      "\"\n");
  std::vector<ProblemTest> tests = sources.allTests();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    names.push_back(numbered(i + 1, 3) + ".dat");
    writeFile(root / "tests" / names.back(), tests[i].input);
    writeFile(root / "tests" / (numbered(i + 1, 3) + ".ans"), tests[i].answer);
  }
  writeTestList(root, names, tests);
  writeFile(root / "check-ejudge",
            readWholeFile(sources.program("check-ejudge", "pathcover-ejudge")), true);
}

void writePolygon(const Sources& sources, const fs::path& root) {
  requirePictureConverter();
  fs::path source = sources.data / "polygon" / "check.cpp";
  writeFile(root / "check.cpp",
            withLanguage(readWholeFile(source), "#define PACKAGE_LANGUAGE \"", sources, source));
  writeFile(root / "validator.cpp", readWholeFile(sources.data / "polygon" / "validator.cpp"));
  std::vector<ProblemTest> tests = sources.allTests();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    names.push_back(numbered(i + 1, 2));
    writeFile(root / "tests" / names.back(), tests[i].input);
  }
  writeTestList(root, names, tests);
  writeFile(root / "solutions" / "pathcover.cpp",
            readWholeFile(sources.data / "submissions" / "accepted" / "pathcover.cpp"));
  std::string figure = sources.figurePdf();
  for (const auto& [language, folder] : {std::pair{"en", "english"}, std::pair{"ru", "russian"}}) {
    Statement statement = sources.statement(language);
    fs::path sections = root / "statement-sections" / folder;
    writeFile(sections / "name.tex", statement.title + "\n");
    writeFile(sections / "legend.tex", latexParagraphs(statement.legend));
    writeFile(sections / "input.tex", latexParagraphs(statement.input));
    writeFile(sections / "output.tex", latexParagraphs(statement.output));
    // Polygon shows the notes after the samples.
    writeFile(sections / "notes.tex", latexFigure(sources.figureName(), wordsOf(language)));
    writeFile(sections / sources.figureName(), figure);
  }
}

// Where each format puts a test's picture: beside its input where the format reads one there
// (DOMjudge takes it as the test's image), else in pictures/ under the test's name.
std::string kattisPicture(std::size_t, const ProblemTest& test) {
  return "data/" + test.staged + ".svg";
}
std::string cmsPicture(std::size_t index, const ProblemTest&) {
  return "pictures/input" + std::to_string(index) + ".svg";
}
std::string ejudgePicture(std::size_t index, const ProblemTest&) {
  return "pictures/" + numbered(index + 1, 3) + ".svg";
}
std::string polygonPicture(std::size_t index, const ProblemTest&) {
  return "pictures/" + numbered(index + 1, 2) + ".svg";
}

// Every test's picture at its place in the package, and the jury's page of them all.
std::string writePictures(const Sources& sources, const fs::path& root,
                          std::string (*place)(std::size_t, const ProblemTest&)) {
  std::vector<ProblemTest> tests = sources.allTests();
  std::vector<OverviewCard> cards;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    std::string file = place(i, tests[i]);
    writeFile(root / file, tests[i].picture.svg);
    std::string description = tests[i].description;
    if (!description.empty() && description.back() == '\n') description.pop_back();
    cards.push_back({tests[i].staged, file, description, tests[i].picture});
  }
  return overviewPage(sources.statement("en").title + ": the tests", cards);
}

}  // namespace

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  // FORMAT and DIR come first, whatever they look like (a folder may be named like an option),
  // and the options after them.
  ParsedArguments options = parseArguments({{"--language", true}}, Usage, 3);
  struct Format {
    const char* name;
    void (*write)(const Sources&, const fs::path&);
    std::string (*picture)(std::size_t, const ProblemTest&);
  };
  const Format formats[] = {{"kattis", writeKattis, kattisPicture},
                            {"cms", writeCms, cmsPicture},
                            {"ejudge", writeEjudge, ejudgePicture},
                            {"polygon", writePolygon, polygonPicture}};
  const Format* format = nullptr;
  for (const Format& candidate : formats)
    if (argc >= 3 && std::strcmp(argv[1], candidate.name) == 0) format = &candidate;
  std::string language = options.has("--language") ? options.value("--language") : "en";
  if (options.wrong || !options.operands.empty() || format == nullptr ||
      (language != "en" && language != "ru")) {
    showUsage(Usage);
    platform::endProcess(UsageExitStatus);
  }

  try {
    Sources sources;
    sources.language = language;
    takeOverInterruptions();
    fs::path self = ownProgram();
    sources.programs = self.parent_path();
    sources.installed = runsInstalled(self);
    sources.data = (sources.programs / PACKAGE_DATA).lexically_normal();
    sources.limits = readLimits(sources.data / "limits");
    std::vector<StagedTest> staged = findTests(sources.data / "data");
    sources.samples = testsOf(staged, "sample");
    sources.secret = testsOf(staged, "secret");
    if (sources.samples.empty() || sources.secret.empty())
      throw HostFault("no tests in " + shown(sources.data / "data"));

    fs::path dir = argv[2];
    fs::path root = dir / ShortName;
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) throw HostFault("cannot create " + shown(dir) + ": " + error.message());
    refuseDataFolder(root, sources.data);
    // The package, its zip and the page are made beside their places and put there when all
    // are whole.
    fs::path partialRoot = partialFolderFor(root);
    format->write(sources, partialRoot);
    std::string page = writePictures(sources, partialRoot, format->picture);
    fs::path zip = dir / (std::string(ShortName) + ".zip");
    fs::path partialZip;
    if (format->write == writeKattis) {
      partialZip = partialFileFor(zip);
      writeKattisZip(partialRoot, partialZip);
    }
    fs::path overview = dir / (std::string(ShortName) + "-tests.html");
    fs::path partialOverview = partialFileFor(overview);
    writeNewFile(partialOverview, page);
    putInPlace(partialRoot, root);
    writeOutputLine(shown(root));
    if (!partialZip.empty()) {
      putInPlace(partialZip, zip);
      writeOutputLine(shown(zip));
    }
    putInPlace(partialOverview, overview);
    writeOutputLine(shown(overview));
    if (wasInterrupted()) throw HostFault("interrupted");
  } catch (const std::exception& error) {
    removeWhatThisRunMade();
    platform::endProcess(reportFault(faultLine(error)));
  }
  platform::endProcess(0);
}
