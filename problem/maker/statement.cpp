// Reading the statement's source and writing it in LaTeX. A formula is LaTeX in the source
// already, and goes through as it is.
#include "problem/maker/statement.h"

#include <cstddef>

namespace {

// Searching backwards from position 0 can match only at the start, so the rest of a long text is
// not scanned.
bool startsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Calls text(piece) for plain text and formula(piece) for what lies between two $.
template <typename Text, typename Formula>
void forEachSpan(const std::string& paragraph, Text text, Formula formula) {
  std::size_t at = 0;
  while (at < paragraph.size()) {
    std::size_t open = paragraph.find('$', at);
    // Without an opening $ there is no closing one to look for. A $ left without its pair is no
    // formula: it goes to text with all that follows it.
    std::size_t close = open == std::string::npos ? open : paragraph.find('$', open + 1);
    if (close == std::string::npos) {
      text(paragraph.substr(at));
      return;
    }
    // For "a $x$ b", open is 2 and close is 4: text gets "a ", formula gets "x", and the next
    // round starts at 5 with " b". The piece is empty where a formula comes first or right after
    // another, so text must accept an empty string.
    text(paragraph.substr(at, open - at));
    formula(paragraph.substr(open + 1, close - open - 1));
    at = close + 1;
  }
}

std::string latexText(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // The dash takes three bytes in UTF-8: two are skipped here and the third by the loop's own
    // step.
    if (text.compare(i, 3, "\u2014") == 0) {
      result += "---";
      i += 2;
    } else if (c == '\\') {
      // The braces end the command's name, so that a letter after it does not join the name and a
      // space after it is not swallowed.
      result += "\\textbackslash{}";
    } else if (c == '~' || c == '^') {
      // These cannot take the backslash of the characters below, since \~ and \^ put an accent on
      // what follows.
      result += c == '~' ? "\\textasciitilde{}" : "\\textasciicircum{}";
    } else {
      if (std::string("#$%&_{}").find(c) != std::string::npos) result += '\\';
      result += c;
    }
  }
  return result;
}

std::string latexParagraph(const std::string& paragraph) {
  std::string result;
  // forEachSpan strips the dollar signs, so they are put back around each formula; only the text
  // between formulas is escaped.
  forEachSpan(
      paragraph, [&](const std::string& text) { result += latexText(text); },
      [&](const std::string& formula) { result += "$" + formula + "$"; });
  return result;
}

// A sample's text in a table's cell: each line in a fixed-width font, every space kept.
std::string latexLines(const std::string& text) {
  std::string result = "\\ttfamily ";
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    if (at > 0) result += "\\newline ";
    for (char c : text.substr(at, end - at))
      result += c == ' ' ? std::string("~") : latexText(std::string(1, c));
    at = end + 1;
  }
  return result;
}

}  // namespace

// Reads line by line, with current as the section being filled: the title moves it from -1 to 0,
// the legend, and each "## " heading moves it one on. The result is empty when the first line is
// no title, when there is a third heading or when a section has no paragraph, so an empty source
// is refused as well.
std::optional<Statement> parseStatement(const std::string& source) {
  Statement statement;
  StatementSection* sections[] = {&statement.legend, &statement.input, &statement.output};
  int current = -1;  // before the title
  bool inParagraph = false;
  std::size_t at = 0;
  while (at < source.size()) {
    std::size_t end = source.find('\n', at);
    if (end == std::string::npos) end = source.size();
    std::string line = source.substr(at, end - at);
    at = end + 1;
    if (current == -1) {
      if (!startsWith(line, "# ")) return std::nullopt;
      statement.title = line.substr(2);
      current = 0;
    } else if (startsWith(line, "## ")) {
      // The sections are told apart by order alone: the first heading opens the input and the
      // second the output, whatever their words.
      if (++current > 2) return std::nullopt;
      sections[current]->heading = line.substr(3);
      inParagraph = false;
    } else if (line.empty()) {
      inParagraph = false;
    } else if (inParagraph) {
      // Lines of one paragraph are joined by a space before formulas are looked for, so a formula
      // may run over a line end in the source.
      sections[current]->paragraphs.back() += " " + line;
    } else {
      sections[current]->paragraphs.push_back(line);
      inParagraph = true;
    }
  }
  // This also catches a missing heading, since its section then has no paragraphs.
  for (const StatementSection* section : sections)
    if (section->paragraphs.empty()) return std::nullopt;
  return statement;
}

// Any value but TimeAndMemory gives the judgesTime words; the memory limit follows either way.
std::string limitsParagraph(const StatementLanguage& language, StatedLimits stated) {
  return std::string(stated == StatedLimits::TimeAndMemory ? language.timeLimit
                                                           : language.judgesTime) +
         " " + language.memoryLimit;
}

std::string latexParagraphs(const StatementSection& section) {
  std::string result;
  for (const std::string& paragraph : section.paragraphs) {
    // Each paragraph ends its own line, so this second line end makes the empty line by which
    // LaTeX parts paragraphs. None comes before the first or after the last.
    if (!result.empty()) result += "\n";
    result += latexParagraph(paragraph) + "\n";
  }
  return result;
}

// The width as a factor of \textwidth: problemtools' HTML sizes a picture only from such a width.
std::string latexFigure(const std::string& file, const StatementLanguage& language) {
  // The empty line after the picture starts a new paragraph, which puts the caption below it, and
  // the braces keep the small size to the caption.
  return "\\begin{center}\n\\includegraphics[width=1.0\\textwidth]{" + file + "}\n\n{\\small " +
         latexText(language.figure) + "}\n\\end{center}\n";
}

std::string kattisLatex(const Statement& statement, const StatementLanguage& language,
                        const std::string& figure) {
  // The legend follows the title without a heading, and the samples are not written here, unlike
  // in pdfLatexDocument.
  std::string result = "\\problemname{" + latexText(statement.title) + "}\n\n";
  result += latexParagraphs(statement.legend);
  for (const StatementSection* section : {&statement.input, &statement.output})
    result += "\n\\section*{" + latexText(section->heading) + "}\n\n" + latexParagraphs(*section);
  return result + "\n" + latexFigure(figure, language);
}

std::string pdfLatexDocument(const Statement& statement, const std::vector<Sample>& samples,
                             const StatementLanguage& language, const std::string& figure) {
  std::string result =
      "\\documentclass[a4paper,11pt]{article}\n"
      // No date, no random identifier: the same source, the same bytes.
      "\\pdfinfoomitdate=1\n\\pdftrailerid{}\n\\pdfsuppressptexinfo=-1\n"
      "\\usepackage[T2A]{fontenc}\n\\usepackage[utf8]{inputenc}\n\\usepackage{graphicx}\n"
      // The article's own margins leave the Russian statement's last lines a second page.
      "\\usepackage[margin=2cm]{geometry}\n"
      "\\usepackage[" +
      std::string(language.babel) + "]{babel}\n\\pagestyle{empty}\n\\begin{document}\n";
  result +=
      "\\section*{" + latexText(statement.title) + "}\n\n" + latexParagraphs(statement.legend);
  for (const StatementSection* section : {&statement.input, &statement.output})
    result +=
        "\n\\subsection*{" + latexText(section->heading) + "}\n\n" + latexParagraphs(*section);
  result += "\n\\subsection*{" + latexText(language.samples) + "}\n\n";
  // The corner above the labels stays open.
  result +=
      "\\noindent\\begin{tabular}{|l|p{0.4\\textwidth}|p{0.4\\textwidth}|}\n\\cline{2-3}\n"
      "\\multicolumn{1}{c|}{} & \\textbf{" +
      latexText(language.sampleInput) + "} & \\textbf{" + latexText(language.sampleOutput) +
      "} \\\\\n\\hline\n";
  // Samples are numbered from 1, and each row draws the line below itself. With no samples the
  // table is left with its row of labels.
  for (std::size_t i = 0; i < samples.size(); ++i)
    result += latexText(language.sample) + " " + std::to_string(i + 1) + " &\n" +
              latexLines(samples[i].input) + " &\n" + latexLines(samples[i].output) +
              " \\\\\n\\hline\n";
  return result + "\\end{tabular}\n\n" + latexFigure(figure, language) + "\\end{document}\n";
}
