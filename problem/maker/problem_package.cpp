// problem-package: the path cover problem as a package for one judging system. Call:
// problem-package FORMAT DIR, FORMAT one of kattis, cms, ejudge, polygon; it writes
// DIR/pathcover/ (and DIR/pathcover.zip for kattis). Made from what the build staged in
// PACKAGE_DATA beside the program (the tests, the statement's sources, the submissions, the
// Kattis scripts, the Polygon check.cpp) and from the checkers beside it, by either name.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/help_and_version.h"
#include "framework/started_name.h"
#include "platform/platform.h"
#include "problem/maker/maker_message.h"
#include "problem/maker/statement.h"
#include "problem/maker/whole_files.h"
#include "problem/maker/zip_archive.h"

namespace fs = std::filesystem;

namespace {

// After "usage: " and the name the program was started by.
const char Usage[] =
    " FORMAT DIR\n"
    "Writes the path cover problem into DIR/pathcover/ as a package for one judging system.\n"
    "DIR is created when missing; an existing DIR/pathcover is replaced.\n"
    "FORMAT is one of:\n"
    "  kattis   the Kattis problem format (problemtools, DOMjudge), and DIR/pathcover.zip\n"
    "           to import into DOMjudge\n"
    "  cms      a task folder for CMS's YAML loader (its PDF statement needs groff)\n"
    "  ejudge   a problem folder for ejudge, with its problem section in problem.cfg\n"
    "  polygon  check.cpp, validator.cpp, the tests' inputs, the main solution and the\n"
    "           statement for Polygon\n";

const char ShortName[] = "pathcover";

std::string readFile(const fs::path& path) {
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) fail("cannot read " + shown(path));
  return *bytes;
}

void writeFile(const fs::path& path, const std::string& bytes, bool executable = false) {
  fs::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << bytes;
  file.close();
  if (!file) fail("cannot write " + shown(path));
  fs::permissions(path, executable ? fs::perms(0755) : fs::perms(0644));
}

std::string numbered(std::size_t number, std::size_t digits) {
  std::string text = std::to_string(number);
  return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
}

struct ProblemTest {
  std::string name;  // the file name without .in
  std::string input;
  std::string answer;
};

// What every format is made from.
struct Sources {
  fs::path data;      // the staged folder
  fs::path programs;  // the folder of this program and the checkers
  std::vector<ProblemTest> samples;
  std::vector<ProblemTest> secret;

  std::vector<ProblemTest> allTests() const {
    std::vector<ProblemTest> tests = samples;
    tests.insert(tests.end(), secret.begin(), secret.end());
    return tests;
  }

  // A checker or tool beside this program, by its name in the build or once installed.
  fs::path program(const char* buildName, const char* installedName) const {
    for (const char* name : {buildName, installedName})
      if (fs::exists(programs / name)) return programs / name;
    fail(std::string("neither ") + buildName + " nor " + installedName + " is in " +
         shown(programs));
  }

  Statement statement(const char* language) const {
    fs::path path = data / "statement" / (std::string(language) + ".md");
    std::optional<Statement> statement = parseStatement(readFile(path));
    if (!statement) fail(shown(path) + " lacks the title, the legend or a section");
    return *statement;
  }
};

std::vector<ProblemTest> readTests(const fs::path& folder) {
  std::vector<fs::path> inputs;
  if (fs::is_directory(folder))
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".in") inputs.push_back(entry.path());
  std::sort(inputs.begin(), inputs.end());
  std::vector<ProblemTest> tests;
  for (const fs::path& input : inputs)
    tests.push_back({input.stem().string(), readFile(input),
                     readFile(fs::path(input).replace_extension(".ans"))});
  return tests;
}

// Every file below `from`, at the same place below `to`.
void copyTree(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from))
    if (entry.is_regular_file())
      writeFile(to / fs::relative(entry.path(), from), readFile(entry.path()));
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

void writeKattis(const Sources& sources, const fs::path& root) {
  writeFile(root / "problem.yaml", readFile(sources.data / "kattis" / "problem.yaml"));
  for (const char* language : {"en", "ru"})
    writeFile(root / "problem_statement" / ("problem." + std::string(language) + ".tex"),
              kattisLatex(sources.statement(language)));
  for (const auto& [group, tests] :
       {std::pair{"sample", &sources.samples}, std::pair{"secret", &sources.secret}})
    for (const ProblemTest& test : *tests) {
      writeFile(root / "data" / group / (test.name + ".in"), test.input);
      writeFile(root / "data" / group / (test.name + ".ans"), test.answer);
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
  writeFile(zip, zipArchive(entries));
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
  if (std::system("command -v groff > /dev/null 2>&1") != 0)
    fail("the CMS statement is a PDF made by groff, which is not installed (Debian: groff)");
  std::vector<ProblemTest> tests = sources.allTests();
  Statement statement = sources.statement("en");
  // Tests from standard input to standard output, the samples public, and no tokens.
  std::string task = "name: " + std::string(ShortName) + "\n";
  task += "title: " + statement.title + "\n";
  task += "primary_language: en\n";
  task += "time_limit: 1.0\n";
  task += "memory_limit: 256\n";
  task += "token_mode: disabled\n";
  task += "n_input: " + std::to_string(tests.size()) + "\n";
  task += "infile: \"\"\n";
  task += "outfile: \"\"\n";
  task += "public_testcases: " + publicTests(sources) + "\n";
  writeFile(root / "task.yaml", task);
  for (std::size_t i = 0; i < tests.size(); ++i) {
    writeFile(root / "input" / ("input" + std::to_string(i) + ".txt"), tests[i].input);
    writeFile(root / "output" / ("output" + std::to_string(i) + ".txt"), tests[i].answer);
  }
  writeFile(root / "check" / "checker", readFile(sources.program("check-cms", "pathcover-cms")),
            true);

  std::vector<Sample> samples;
  for (const ProblemTest& test : sources.samples) samples.push_back({test.input, test.answer});
  fs::path source = root / "statement" / "statement.ms";
  fs::path pdf = root / "statement" / "statement.pdf";
  writeFile(source, groffMs(statement, samples, "Sample input", "Sample output"));
  std::string command =
      "groff -k -ms -dpaper=a4 -P-pa4 -Tpdf " + shellWord(source) + " > " + shellWord(pdf);
  if (std::system(command.c_str()) != 0) fail("groff could not make " + shown(pdf));
  fs::remove(source);
}

void writeEjudge(const Sources& sources, const fs::path& root) {
  Statement statement = sources.statement("en");
  writeFile(root / "problem.cfg", readFile(sources.data / "ejudge" / "problem.cfg"));
  std::vector<ProblemTest> tests = sources.allTests();
  for (std::size_t i = 0; i < tests.size(); ++i) {
    writeFile(root / "tests" / (numbered(i + 1, 3) + ".dat"), tests[i].input);
    writeFile(root / "tests" / (numbered(i + 1, 3) + ".ans"), tests[i].answer);
  }
  writeFile(root / "check-ejudge", readFile(sources.program("check-ejudge", "pathcover-ejudge")),
            true);
}

void writePolygon(const Sources& sources, const fs::path& root) {
  for (const char* source : {"check.cpp", "validator.cpp"})
    writeFile(root / source, readFile(sources.data / "polygon" / source));
  std::vector<ProblemTest> tests = sources.allTests();
  for (std::size_t i = 0; i < tests.size(); ++i)
    writeFile(root / "tests" / numbered(i + 1, 2), tests[i].input);
  writeFile(root / "solutions" / "pathcover.cpp",
            readFile(sources.data / "submissions" / "accepted" / "pathcover.cpp"));
  for (const auto& [language, folder] : {std::pair{"en", "english"}, std::pair{"ru", "russian"}}) {
    Statement statement = sources.statement(language);
    fs::path sections = root / "statement-sections" / folder;
    writeFile(sections / "name.tex", statement.title + "\n");
    writeFile(sections / "legend.tex", latexParagraphs(statement.legend));
    writeFile(sections / "input.tex", latexParagraphs(statement.input));
    writeFile(sections / "output.tex", latexParagraphs(statement.output));
  }
}

}  // namespace

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  struct Format {
    const char* name;
    void (*write)(const Sources&, const fs::path&);
  };
  const Format formats[] = {{"kattis", writeKattis},
                            {"cms", writeCms},
                            {"ejudge", writeEjudge},
                            {"polygon", writePolygon}};
  const Format* format = nullptr;
  for (const Format& candidate : formats)
    if (argc == 3 && std::strcmp(argv[1], candidate.name) == 0) format = &candidate;
  if (format == nullptr) {
    std::string usage = "usage: " + startedName() + Usage;
    platform::writeStandardError(usage.data(), usage.size());
    platform::endProcess(2);
  }

  try {
    Sources sources;
    std::error_code error;
    sources.programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    if (error) fail("cannot find where this program is: " + error.message());
    sources.data = (sources.programs / PACKAGE_DATA).lexically_normal();
    sources.samples = readTests(sources.data / "data" / "sample");
    sources.secret = readTests(sources.data / "data" / "secret");
    if (sources.samples.empty() || sources.secret.empty())
      fail("no tests in " + shown(sources.data / "data"));

    fs::path dir = argv[2];
    fs::path root = dir / ShortName;
    fs::create_directories(dir, error);
    if (error) fail("cannot create " + shown(dir) + ": " + error.message());
    fs::remove_all(root, error);
    if (error) fail("cannot replace " + shown(root) + ": " + error.message());
    format->write(sources, root);
    writeOutputLine(shown(root));
    if (format->write == writeKattis) {
      fs::path zip = dir / (std::string(ShortName) + ".zip");
      writeKattisZip(root, zip);
      writeOutputLine(shown(zip));
    }
  } catch (const fs::filesystem_error& e) {
    failOn(e);
  }
  platform::endProcess(0);
}
