// The four formats' writers and their table.
#include "problem/maker/package_formats.h"

#include <utility>
#include <vector>

#include "host/fault.h"
#include "host/shown.h"
#include "host/whole_file.h"
#include "problem/maker/new_files.h"
#include "problem/maker/overview_page.h"
#include "problem/maker/picture_pdf.h"
#include "problem/maker/statement_pdf.h"

namespace fs = std::filesystem;

namespace {

// Every file of a package is new in the package's own partial folder.
void writeFile(const fs::path& path, const std::string& bytes, bool executable = false) {
  writeNewFile(path, bytes, executable);
}

std::string numbered(std::size_t number, std::size_t digits) {
  std::string text = std::to_string(number);
  return text.size() < digits ? std::string(digits - text.size(), '0') + text : text;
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
                   const std::vector<PackagedTest>& tests) {
  std::string list;
  for (std::size_t i = 0; i < tests.size(); ++i)
    list += names[i] + " (" + tests[i].staged + "): " + tests[i].description;
  writeFile(root / "tests.txt", list);
}

void writeKattis(const Sources& sources, const PackageFormat& format, const fs::path& root) {
  // DOMjudge's import takes problem.pdf at the archive's root as the statement. problemtools
  // derives its time limit from the accepted submissions (problem.yaml says how) and DOMjudge
  // takes the pinned one from its own file at the package's root, so the statements they show
  // give no number for it. The output validator takes the language from the problem's
  // validator flags.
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
  std::vector<PackagedTest> tests = sources.allTests();
  for (std::size_t i = 0; i < tests.size(); ++i) {
    fs::path test = root / "data" / format.testName(i, tests[i]);
    writeFile(test.string() + ".in", tests[i].input);
    writeFile(test.string() + ".ans", tests[i].answer);
    writeFile(test.string() + ".desc", tests[i].description);
  }
  writeValidator(sources, "kattis/input_validator", root / "input_validators" / "validate",
                 sources.program("validate", "pathcover-validate"), "validate");
  writeValidator(sources, "kattis/output_validator", root / "output_validators" / ShortName,
                 sources.program("check-kattis", "pathcover-kattis"), "check-kattis");
  copyTree(sources.data / "submissions", root / "submissions");
}

std::string publicTests(const Sources& sources) {
  std::string list;
  for (std::size_t i = 0; i < sources.samples.size(); ++i) {
    if (i > 0) list += ", ";
    list += std::to_string(i);
  }
  return list;
}

void writeCms(const Sources& sources, const PackageFormat& format, const fs::path& root) {
  std::vector<PackagedTest> tests = sources.allTests();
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
    names.push_back(format.testName(i, tests[i]) + ".txt");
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
  writeStatementPdf(sources, "en", StatedLimits::TimeAndMemory, sources.figurePdf("en"),
                    root / "statement" / "english.pdf");
  writeStatementPdf(sources, "ru", StatedLimits::TimeAndMemory, sources.figurePdf("ru"),
                    root / "statement" / "russian.pdf");
}

void writeEjudge(const Sources& sources, const PackageFormat& format, const fs::path& root) {
  Statement statement = sources.statement("en");
  // ejudge gives the checker the language in its environment.
  writeFile(root / "problem.cfg", sources.limited(sources.data / "ejudge" / "problem.cfg") +
                                      "checker_env = \"PATHCOVER_LANGUAGE=" + sources.language +
                                      "\"\n");
  std::vector<PackagedTest> tests = sources.allTests();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    std::string name = format.testName(i, tests[i]);
    names.push_back(name + ".dat");
    writeFile(root / "tests" / names.back(), tests[i].input);
    writeFile(root / "tests" / (name + ".ans"), tests[i].answer);
  }
  writeTestList(root, names, tests);
  writeFile(root / "check-ejudge",
            readWholeFile(sources.program("check-ejudge", "pathcover-ejudge")), true);
}

void writePolygon(const Sources& sources, const PackageFormat& format, const fs::path& root) {
  fs::path source = sources.data / "polygon" / "check.cpp";
  writeFile(root / "check.cpp",
            withLanguage(readWholeFile(source), "#define PACKAGE_LANGUAGE \"", sources, source));
  writeFile(root / "validator.cpp", readWholeFile(sources.data / "polygon" / "validator.cpp"));
  std::vector<PackagedTest> tests = sources.allTests();
  std::vector<std::string> names;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    names.push_back(format.testName(i, tests[i]));
    writeFile(root / "tests" / names.back(), tests[i].input);
  }
  writeTestList(root, names, tests);
  writeFile(root / "solutions" / "pathcover.cpp",
            readWholeFile(sources.data / "submissions" / "accepted" / "pathcover.cpp"));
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

std::string stagedName(std::size_t, const PackagedTest& test) {
  return test.staged;
}
std::string cmsName(std::size_t index, const PackagedTest&) {
  return "input" + std::to_string(index);
}
std::string ejudgeName(std::size_t index, const PackagedTest&) {
  return numbered(index + 1, 3);
}
std::string polygonName(std::size_t index, const PackagedTest&) {
  return numbered(index + 1, 2);
}

const PackageFormat Formats[] = {
    {"kattis", stagedName, "data", writeKattis, true, true, true},
    {"cms", cmsName, "pictures", writeCms, false, true, true},
    {"ejudge", ejudgeName, "pictures", writeEjudge, false, false, false},
    {"polygon", polygonName, "pictures", writePolygon, false, false, true},
};

}  // namespace

const PackageFormat* packageFormat(std::string_view name) {
  for (const PackageFormat& format : Formats)
    if (name == format.name) return &format;
  return nullptr;
}

std::string packageFormatNames() {
  std::string names;
  for (const PackageFormat& format : Formats)
    names += (names.empty() ? "" : ", ") + std::string(format.name);
  return names;
}

std::string writePictures(const Sources& sources, const PackageFormat& format,
                          const fs::path& root) {
  std::vector<PackagedTest> tests = sources.allTests();
  std::vector<OverviewCard> cards;
  for (std::size_t i = 0; i < tests.size(); ++i) {
    std::string file =
        std::string(format.pictureFolder) + "/" + format.testName(i, tests[i]) + ".svg";
    writeFile(root / file, tests[i].picture.svg);
    std::string description = tests[i].description;
    if (!description.empty() && description.back() == '\n') description.pop_back();
    cards.push_back({tests[i].staged, file, description, tests[i].picture});
  }
  return overviewPage(sources.statement(sources.language.c_str()).title, cards,
                      pictureLanguage(sources.language));
}
