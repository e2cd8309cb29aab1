#include "problem/maker/statement_pdf.h"

#include <optional>
#include <vector>

#include "host/child_process.h"
#include "host/fault.h"
#include "host/program_path.h"
#include "host/shown.h"
#include "host/temporary_folder.h"
#include "host/whole_file.h"
#include "problem/maker/limit_placeholders.h"
#include "problem/maker/new_files.h"

namespace fs = std::filesystem;

namespace {

// pdflatex with the cm-super fonts: without them TeX draws the Cyrillic as bitmaps.
std::optional<fs::path> pdfLatexWithFonts() {
  std::optional<fs::path> pdflatex = programOnPath("pdflatex");
  std::optional<fs::path> kpsewhich = programOnPath("kpsewhich");
  if (!pdflatex || !kpsewhich) return std::nullopt;
  ChildCommand fonts;
  fonts.program = kpsewhich->string();
  fonts.arguments = {"kpsewhich", "cm-super-t2a.enc"};
  if (!exitsCleanly(fonts)) return std::nullopt;
  return pdflatex;
}

const char PdfLatexPackages[] =
    "pdflatex with the cm-super fonts (Debian: texlive-latex-base texlive-latex-recommended "
    "texlive-lang-cyrillic cm-super)";

fs::path pdfLatex() {
  std::optional<fs::path> pdflatex = pdfLatexWithFonts();
  if (!pdflatex) throw HostFault(std::string(PdfLatexPackages) + " is not installed");
  return *pdflatex;
}

}  // namespace

std::optional<std::string> pdfLatexMissing() {
  if (pdfLatexWithFonts()) return std::nullopt;
  return PdfLatexPackages;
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
  for (const PackagedTest& test : sources.samples) samples.push_back({test.input, test.answer});
  TemporaryFolder work("statement");
  writeNewFile(work.file(sources.figureName().c_str()), figure);
  writeNewFile(work.file("statement.tex"),
               pdfLatexDocument(statementStating(sources, language, stated), samples,
                                wordsOf(language), sources.figureName()));
  ChildCommand command;
  command.program = pdfLatex().string();
  command.arguments = {"pdflatex", "-interaction=batchmode", "-halt-on-error", "-no-shell-escape",
                       "statement.tex"};
  command.workingDirectory = work.path().string();
  // TeX makes the Cyrillic fonts' metrics on first use: into the folder, not the user's home,
  // and its scratch files there too, so that an interrupted run, which ends TeX at once, leaves
  // none behind.
  command.extraEnvironment = {"TEXMFVAR=" + work.file("texmf-var").string(),
                              "TMPDIR=" + work.path().string(), "SOURCE_DATE_EPOCH=0",
                              "FORCE_SOURCE_DATE=1"};
  if (!exitsCleanly(command)) throw HostFault("pdflatex could not make " + shown(pdf));
  writeNewFile(pdf, readWholeFile(work.file("statement.pdf")));
}
