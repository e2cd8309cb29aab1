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
#include "framework/started_name.h"
#include "platform/platform.h"
#include "problem/maker/limits.h"
#include "problem/maker/maker_message.h"
#include "problem/maker/new_files.h"
#include "problem/maker/overview_page.h"
#include "problem/maker/picture_pdf.h"
#include "problem/maker/run_program.h"
#include "problem/maker/statement.h"
#include "problem/maker/test_pictures.h"
#include "problem/maker/whole_files.h"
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

std::string readFile(const fs::path& path) {
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) fail("cannot read " + shown(path));
  return *bytes;
}

// Every file of a package is new in the package's own partial folder.
void writeFile(const fs::path& path, const std::string& bytes, bool executable = false) {
  writeNewFile(path, bytes, executable);
}

std::string numbered(std::size_t number, std::size_t digits) {
  std::string text = std::to_string(number);
  return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

PictureLanguage pictureLanguage(const std::string& language) {
  return language == "ru" ? PictureLanguage::Russian : PictureLanguage::English;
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
    if (!fs::exists(path)) fail(shown(path) + " is missing");
    return path;
  }

  // The first sample's picture, for the statements, and its name beside them.
  // The first sample's picture in a statement's language, for that statement, and its name
  // beside it; the Kattis package's two statements share a folder, and so name theirs apart.
  std::string figureName() const { return "sample-" + samples.front().name + ".pdf"; }
  std::string kattisFigureName(const std::string& statement) const {
    return statement == "ru" ? "sample-" + samples.front().name + "-ru.pdf" : figureName();
  }
  std::string figurePdf(const std::string& statement) const {
    const ProblemTest& sample = samples.front();
    return pdfOfPicture(drawTest(sample.staged, sample.input, pictureLanguage(statement)).svg);
  }

  // A staged file with the limits filled in.
  std::string limited(const fs::path& path) const { return withLimits(readFile(path), limits); }

  Statement statement(const char* language) const {
    fs::path path = data / "statement" / (std::string(language) + ".md");
    std::optional<Statement> statement = parseStatement(readFile(path));
    if (!statement) fail(shown(path) + " lacks the title, the legend or a section");
    return *statement;
  }
};

std::vector<ProblemTest> readTests(const fs::path& folder, PictureLanguage language) {
  std::vector<fs::path> inputs;
  if (fs::is_directory(folder))
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".in") inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  std::vector<ProblemTest> tests;
  for (const fs::path& input : inputs) {
    std::string staged = folder.filename().string() + "/" + input.stem().string();
    std::string bytes = readFile(input);
    tests.push_back(
        {staged, input.stem().string(), bytes, readFile(fs::path(input).replace_extension(".ans")),
         readFile(fs::path(input).replace_extension(".desc")), drawTest(staged, bytes, language)});
  }
  return tests;
}

// Every file below `from`, at the same place below `to`.
void copyTree(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    if (entry.is_regular_file())
      writeFile(to / fs::relative(entry.path(), from), readFile(entry.path()));
}

// The checker's language fixed where the judge passes it no setting: the two bytes after the
// marker, in check-cms's binary or in the definition of Polygon's check.cpp
// (judges/language.cpp).
std::string withLanguage(std::string checker, const std::string& marker, const Sources& sources,
                         const fs::path& from) {
  std::size_t at = checker.find(marker);
  if (at == std::string::npos || checker.find(marker, at + 1) != std::string::npos)
    fail(shown(from) + " has no single place for the language of its messages");
  checker.replace(at + marker.size(), 2, sources.language);
  return checker;
}

// A folder that problemtools runs as a program (it needs an executable build) and that a
// DOMjudge import keeps working: only build and run keep their executable bit there, so build
// restores the binary's.
void writeValidator(const Sources& sources, const char* scripts, const fs::path& folder,
                    const fs::path& binary, const char* binaryName) {
  for (const char* script : {"build", "run"})
    writeFile(folder / script, readFile(sources.data / scripts / script), true);
  writeFile(folder / binaryName, readFile(binary), true);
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
  if (!pdflatex || !kpsewhich || !runQuietly(*kpsewhich, {"kpsewhich", "cm-super-t2a.enc"}, {}, ""))
    fail(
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

Statement statementStating(const Sources& sources, const char* language, StatedLimits stated) {
  Statement statement = sources.statement(language);
  std::vector<std::string>& legend = statement.legend.paragraphs;
  legend.insert(legend.begin(),
                withLimits(limitsParagraph(wordsOf(language), stated), sources.limits));
  return statement;
}

// The statement in one language as a PDF, made in a temporary folder of its own with the figure.
void writeStatementPdf(const Sources& sources, const char* language, StatedLimits stated,
                       const std::string& figure, const fs::path& pdf) {
  std::vector<Sample> samples;
  for (const ProblemTest& test : sources.samples) samples.push_back({test.input, test.answer});
  // Absolute, since pdflatex starts in it and TEXMFVAR must still lead there.
  std::string work =
      (fs::absolute(fs::temp_directory_path()) / "pathcover-statement-XXXXXX").string();
  if (mkdtemp(work.data()) == nullptr) fail("cannot create a folder for pdflatex");
  removeOnFailure(work);
  writeNewFile(fs::path(work) / sources.figureName(), figure);
  writeNewFile(fs::path(work) / "statement.tex",
               pdfLatexDocument(statementStating(sources, language, stated), samples,
                                wordsOf(language), sources.figureName()));
  // TeX makes the Cyrillic fonts' metrics on first use: into the folder, not the user's home.
  if (!runQuietly(pdfLatex(),
                  {"pdflatex", "-interaction=batchmode", "-halt-on-error", "-no-shell-escape",
                   "statement.tex"},
                  {"TEXMFVAR=" + (fs::path(work) / "texmf-var").string(), "SOURCE_DATE_EPOCH=0",
                   "FORCE_SOURCE_DATE=1"},
                  work))
    fail("pdflatex could not make " + shown(pdf));
  writeNewFile(pdf, readFile(fs::path(work) / "statement.pdf"));
  fs::remove_all(work);
  keepAfterFailure(work);
}

void writeKattis(const Sources& sources, const fs::path& root) {
  requirePdfLatex();
  requirePictureConverter();
  // DOMjudge's import takes problem.pdf at the archive's root as the statement. problemtools
  // derives its time limit from the accepted submissions (problem.yaml says how) and DOMjudge
  // takes the pinned one from its own file at the package's root, so the statements they show
  // give no number for it. The output validator takes the language from the
  // problem's validator flags.
  writeStatementPdf(sources, "en", StatedLimits::JudgesTime, sources.figurePdf("en"),
                    root / "problem.pdf");
  writeFile(root / "problem.yaml", sources.limited(sources.data / "kattis" / "problem.yaml") +
                                       "validator_flags: --language=" + sources.language + "\n");
  writeFile(root / "domjudge-problem.ini",
            "timelimit = " + std::to_string(sources.limits.timeSeconds) + "\n");
  for (const char* language : {"en", "ru"}) {
    writeFile(root / "problem_statement" / ("problem." + std::string(language) + ".tex"),
              kattisLatex(statementStating(sources, language, StatedLimits::JudgesTime),
                          wordsOf(language), sources.kattisFigureName(language)));
    writeFile(root / "problem_statement" / sources.kattisFigureName(language),
              sources.figurePdf(language));
  }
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
    entries.push_back({file.generic_string(), readFile(root / file),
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
  if (!platform::identifyFile(data.c_str(), dataIdentity)) fail("cannot find " + shown(data));
  for (fs::path folder = fs::weakly_canonical(root);; folder = folder.parent_path()) {
    if (sameFile(folder, dataIdentity))
      fail(shown(root) + " would replace the data it is made from, " + shown(data));
    if (folder == folder.parent_path()) break;
  }
  if (!platform::identifyFile(root.c_str(), rootIdentity)) return;
  for (fs::path folder = fs::canonical(data);; folder = folder.parent_path()) {
    if (sameFile(folder, rootIdentity))
      fail(shown(root) + " would replace the data it is made from, " + shown(data));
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
            withLanguage(readFile(checker), "pathcover-package-language:", sources, checker), true);

  // CMS's loader takes statement/LANGUAGE.pdf, the language named in English, as that
  // language's statement: both are loaded, English the primary one.
  writeStatementPdf(sources, "en", StatedLimits::TimeAndMemory, sources.figurePdf("en"),
                    root / "statement" / "english.pdf");
  writeStatementPdf(sources, "ru", StatedLimits::TimeAndMemory, sources.figurePdf("ru"),
                    root / "statement" / "russian.pdf");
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
  writeFile(root / "check-ejudge", readFile(sources.program("check-ejudge", "pathcover-ejudge")),
            true);
}

void writePolygon(const Sources& sources, const fs::path& root) {
  requirePictureConverter();
  fs::path source = sources.data / "polygon" / "check.cpp";
  writeFile(root / "check.cpp",
            withLanguage(readFile(source), "#define PACKAGE_LANGUAGE \"", sources, source));
  writeFile(root / "validator.cpp", readFile(sources.data / "polygon" / "validator.cpp"));
  std::vector<ProblemTest> tests = sources.allTests();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    names.push_back(numbered(i + 1, 2));
    writeFile(root / "tests" / names.back(), tests[i].input);
  }
  writeTestList(root, names, tests);
  writeFile(root / "solutions" / "pathcover.cpp",
            readFile(sources.data / "submissions" / "accepted" / "pathcover.cpp"));
  for (const auto& [language, folder] : {std::pair{"en", "english"}, std::pair{"ru", "russian"}}) {
    // Polygon heads the statement with the limits set in its own problem settings.
    Statement statement = sources.statement(language);
    fs::path sections = root / "statement-sections" / folder;
    writeFile(sections / "name.tex", statement.title + "\n");
    writeFile(sections / "legend.tex", latexParagraphs(statement.legend));
    writeFile(sections / "input.tex", latexParagraphs(statement.input));
    writeFile(sections / "output.tex", latexParagraphs(statement.output));
    // Polygon shows the notes after the samples.
    writeFile(sections / "notes.tex", latexFigure(sources.figureName(), wordsOf(language)));
    writeFile(sections / sources.figureName(), sources.figurePdf(language));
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
  return overviewPage(sources.statement(sources.language.c_str()).title, cards,
                      pictureLanguage(sources.language));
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
    std::string usage = "usage: " + startedName() + Usage;
    platform::writeStandardError(usage.data(), usage.size());
    platform::endProcess(2);
  }

  try {
    Sources sources;
    sources.language = language;
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) fail("cannot find where this program is: " + error.message());
    sources.programs = self.parent_path();
    sources.installed = self.filename() == "pathcover-package";
    sources.data = (sources.programs / PACKAGE_DATA).lexically_normal();
    std::optional<Limits> limits = parseLimits(readFile(sources.data / "limits"));
    if (!limits)
      fail(shown(sources.data / "limits") + " is not time_limit SECONDS, memory_limit MIB");
    sources.limits = *limits;
    sources.samples = readTests(sources.data / "data" / "sample", pictureLanguage(language));
    sources.secret = readTests(sources.data / "data" / "secret", pictureLanguage(language));
    if (sources.samples.empty() || sources.secret.empty())
      fail("no tests in " + shown(sources.data / "data"));

    fs::path dir = argv[2];
    fs::path root = dir / ShortName;
    fs::create_directories(dir, error);
    if (error) fail("cannot create " + shown(dir) + ": " + error.message());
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
  } catch (const fs::filesystem_error& e) {
    failOn(e);
  }
  platform::endProcess(0);
}
