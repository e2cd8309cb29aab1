// The problem's statement: read from its source (a small Markdown: "# title", paragraphs, and
// the "## " input and output sections, with $...$ for formulas) and written in the markup each
// judge takes: LaTeX for the Kattis format and Polygon, and a whole LaTeX document for the PDF
// statements. Each ends with the first sample's picture, a PDF beside it, as a figure. The
// limits are no part of the source: each package states those its judge takes from it.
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

// The words a statement needs besides its source, in its language.
struct StatementLanguage {
  const char* babel;         // the language's name for LaTeX's babel
  const char* timeLimit;     // with {time_limit} for the number
  const char* judgesTime;    // in its place where the judge sets the time limit itself
  const char* memoryLimit;   // with {memory_limit}
  const char* samples;       // the heading of the samples
  const char* sample;        // a sample's label, before its number
  const char* sampleInput;   // the heading of a sample's input
  const char* sampleOutput;  // and of its output
  const char* figure;        // what the first sample's picture shows
};

inline constexpr StatementLanguage English = {
    "english",
    "Time limit: {time_limit} s per test.",
    "The time limit is given by the judging system.",
    "Memory limit: {memory_limit} MiB.",
    "Samples",
    "Sample",
    "Input",
    "Output",
    "The picture shows the graph of sample 1 with all its edges drawn faint, and over them a "
    "cover with the fewest paths, each path in a colour of its own."};
inline constexpr StatementLanguage Russian = {
    "russian",
    "Ограничение времени: {time_limit} с на тест.",
    "Ограничение времени указано в тестирующей системе.",
    "Ограничение памяти: {memory_limit} МиБ.",
    "Примеры",
    "Пример",
    "Входные данные",
    "Выходные данные",
    "На рисунке показан граф из примера 1, все его рёбра нарисованы бледными линиями. Поверх "
    "них нарисовано покрытие наименьшим числом путей, каждый путь своим цветом."};

// problemtools derives its time limit and DOMjudge pins its own, so a statement that both show
// leaves the number to the judge.
enum class StatedLimits { JudgesTime, TimeAndMemory };

// The limits' paragraph, first in a legend, with {time_limit} and {memory_limit} for the numbers.
std::string limitsParagraph(const StatementLanguage& language, StatedLimits stated);

// The picture in `file` (a PDF beside the LaTeX) centred, with the language's words under it.
std::string latexFigure(const std::string& file, const StatementLanguage& language);

// A whole problem_statement/problem.LANGUAGE.tex, ending with the figure; the Kattis tools add
// the samples.
std::string kattisLatex(const Statement& statement, const StatementLanguage& language,
                        const std::string& figure);

// A whole document for pdflatex, one page: the statement, then each sample as a labelled row of a
// table, its input beside its output, in a fixed-width font with every space kept, then the
// figure. Its fonts are outline fonts (cm-super for the Cyrillic) and it records no date, so
// that the same source gives the same PDF.
std::string pdfLatexDocument(const Statement& statement, const std::vector<Sample>& samples,
                             const StatementLanguage& language, const std::string& figure);
