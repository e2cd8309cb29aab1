// Reading the statement's source and writing it in LaTeX and in groff. A formula is LaTeX in
// both sources and LaTeX output; for groff its letters become italics and \le, \ge their
// symbols, which is all the statement's formulas hold.
#include "problem/maker/statement.h"

#include <cstddef>

namespace {

bool startsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// Calls text(piece) for plain text and formula(piece) for what lies between two $.
template <typename Text, typename Formula>
void forEachSpan(const std::string& paragraph, Text text, Formula formula) {
  std::size_t at = 0;
  while (at < paragraph.size()) {
    std::size_t open = paragraph.find('$', at);
    std::size_t close = open == std::string::npos ? open : paragraph.find('$', open + 1);
    if (close == std::string::npos) {
      text(paragraph.substr(at));
      return;
    }
    text(paragraph.substr(at, open - at));
    formula(paragraph.substr(open + 1, close - open - 1));
    at = close + 1;
  }
}

std::string latexText(const std::string& text) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (text.compare(i, 3, "\u2014") == 0) {
      result += "---";
      i += 2;
    } else if (c == '\\') {
      result += "\\textbackslash{}";
    } else if (c == '~' || c == '^') {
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
  forEachSpan(
      paragraph, [&](const std::string& text) { result += latexText(text); },
      [&](const std::string& formula) { result += "$" + formula + "$"; });
  return result;
}

std::string groffText(const std::string& text) {
  std::string result;
  for (char c : text) result += c == '\\' ? std::string("\\e") : std::string(1, c);
  return result;
}

std::string groffFormula(const std::string& formula) {
  std::string result;
  bool italic = false;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    char c = formula[i];
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter != italic) result += letter ? "\\fI" : "\\fP";
    italic = letter;
    if (formula.compare(i, 3, "\\le") == 0 || formula.compare(i, 3, "\\ge") == 0) {
      result += formula[i + 1] == 'l' ? "\\(<=" : "\\(>=";
      i += 2;
    } else if (c == '-') {
      result += "\\-";
    } else {
      result += c;
    }
  }
  if (italic) result += "\\fP";
  return result;
}

std::string groffParagraph(const std::string& paragraph) {
  std::string result;
  forEachSpan(
      paragraph, [&](const std::string& text) { result += groffText(text); },
      [&](const std::string& formula) { result += groffFormula(formula); });
  // A line that starts with a dot or a quote would be a request.
  if (!result.empty() && (result[0] == '.' || result[0] == '\'')) result = "\\&" + result;
  return result;
}

std::string groffSection(const StatementSection& section) {
  std::string result;
  if (!section.heading.empty()) result += ".SH\n" + groffText(section.heading) + "\n";
  for (const std::string& paragraph : section.paragraphs)
    result += ".PP\n" + groffParagraph(paragraph) + "\n";
  return result;
}

std::string groffVerbatim(const std::string& text) {
  std::string result = ".LP\n.nf\n.ft CR\n";
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    result += "\\&" + groffText(text.substr(at, end - at)) + "\n";
    at = end + 1;
  }
  return result + ".ft\n.fi\n";
}

}  // namespace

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
      if (++current > 2) return std::nullopt;
      sections[current]->heading = line.substr(3);
      inParagraph = false;
    } else if (line.empty()) {
      inParagraph = false;
    } else if (inParagraph) {
      sections[current]->paragraphs.back() += " " + line;
    } else {
      sections[current]->paragraphs.push_back(line);
      inParagraph = true;
    }
  }
  for (const StatementSection* section : sections)
    if (section->paragraphs.empty()) return std::nullopt;
  return statement;
}

std::string latexParagraphs(const StatementSection& section) {
  std::string result;
  for (const std::string& paragraph : section.paragraphs) {
    if (!result.empty()) result += "\n";
    result += latexParagraph(paragraph) + "\n";
  }
  return result;
}

std::string kattisLatex(const Statement& statement) {
  std::string result = "\\problemname{" + latexText(statement.title) + "}\n\n";
  result += latexParagraphs(statement.legend);
  for (const StatementSection* section : {&statement.input, &statement.output})
    result += "\n\\section*{" + latexText(section->heading) + "}\n\n" + latexParagraphs(*section);
  return result;
}

std::string groffMs(const Statement& statement, const std::vector<Sample>& samples,
                    const std::string& sampleInput, const std::string& sampleOutput) {
  std::string result = ".TL\n" + groffText(statement.title) + "\n";
  result += groffSection(statement.legend) + groffSection(statement.input) +
            groffSection(statement.output);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::string number = std::to_string(i + 1);
    result += ".SH\n" + groffText(sampleInput + " " + number) + "\n";
    result += groffVerbatim(samples[i].input);
    result += ".SH\n" + groffText(sampleOutput + " " + number) + "\n";
    result += groffVerbatim(samples[i].output);
  }
  return result;
}
