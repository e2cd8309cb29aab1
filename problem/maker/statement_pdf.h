// The statements as PDFs, made by pdflatex with the cm-super fonts, each in a temporary folder of
// its own with the figure beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "problem/maker/package_sources.h"
#include "problem/maker/statement.h"

// What to install, when pdflatex or the fonts are missing.
std::optional<std::string> pdfLatexMissing();

const StatementLanguage& wordsOf(const std::string& language);

// The statement in one language with the limits its judge enforces stated first in its legend.
Statement statementStating(const Sources& sources, const char* language, StatedLimits stated);

// The statement in one language ("en" or "ru") as a PDF, stating the limits `stated`, with the
// figure (a PDF) beside it.
void writeStatementPdf(const Sources& sources, const char* language, StatedLimits stated,
                       const std::string& figure, const std::filesystem::path& pdf);
