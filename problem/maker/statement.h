// The problem's statement: read from its source (a small Markdown: "# title", paragraphs, and
// the "## " input and output sections, with $...$ for formulas) and written in the markup each
// judge takes: LaTeX for the Kattis format and Polygon, groff's ms macros for a PDF.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct StatementSection {
  std::string heading;
  std::vector<std::string> paragraphs;  // each one line, its source lines joined by spaces
};

struct Statement {
  std::string title;
  StatementSection legend;  // its heading unused
  StatementSection input;
  StatementSection output;
};

struct Sample {
  std::string input;
  std::string output;
};

// Nothing when the source lacks the title, a legend or one of the two sections.
std::optional<Statement> parseStatement(const std::string& source);

// The paragraphs in LaTeX, a blank line between two.
std::string latexParagraphs(const StatementSection& section);

// A whole problem_statement/problem.LANGUAGE.tex; the Kattis tools add the samples.
std::string kattisLatex(const Statement& statement);

// A whole ms document, the samples set in a fixed-width font under the two headings given.
std::string groffMs(const Statement& statement, const std::vector<Sample>& samples,
                    const std::string& sampleInput, const std::string& sampleOutput);
