// The statements as PDFs, made by pdflatex with the cm-super fonts, each in a temporary folder of
// its own with the figure beside it.
#pragma once

#include <filesystem>
#include <string>

#include "problem/maker/package_sources.h"
#include "problem/maker/statement.h"

// Throws HostFault, naming what to install, when pdflatex or the fonts are missing.
void requirePdfLatex();

const StatementLanguage& wordsOf(const std::string& language);

// The statement in one language ("en" or "ru") as a PDF, with the figure (a PDF) beside it.
void writeStatementPdf(const Sources& sources, const char* language, const std::string& figure,
                       const std::filesystem::path& pdf);
