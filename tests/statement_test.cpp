// The statement's source read and written in LaTeX, and the zip's checksum: small
// inputs with the exact text each judge is given.
#include "problem/maker/statement.h"

#include <gtest/gtest.h>

#include <string>

#include "problem/maker/zip_archive.h"

namespace {

// Feeds one marked-up source through a parser and two LaTeX writers, comparing each result with
// fixed text, and then checks a checksum against known values. The parse test and both writer
// tests share this source, so a change to its wording must be carried into the expected text of
// all three. It packs in the awkward cases: a paragraph over two lines, one that starts with a
// dot, math beside characters special to LaTeX, and a dash outside ASCII.
const std::string Source =
    "# A Title\n"
    "\n"
    "First paragraph, $1 \\le n \\le 25$\n"
    "on two lines.\n"
    "\n"
    ".Second paragraph with a \\ backslash.\n"
    "## In\n"
    "Read $a$-$b$ and $k \\ge 0$.\n"
    "\n"
    "## Out\n"
    "Print 100% of a_b {x} #1 ~ ^ \\ \u2014 done.\n";

TEST(Statement, ParsesTitleLegendAndSections) {
  std::optional<Statement> statement = parseStatement(Source);
  // Must stop the test on failure, since the lines below dereference the optional.
  ASSERT_TRUE(statement);
  EXPECT_EQ(statement->title, "A Title");
  // A line end inside a paragraph becomes one space, and a blank line starts the next paragraph.
  // The lone backslash stays as it is, because escaping is left to the LaTeX writers.
  EXPECT_EQ(statement->legend.paragraphs,
            (std::vector<std::string>{"First paragraph, $1 \\le n \\le 25$ on two lines.",
                                      ".Second paragraph with a \\ backslash."}));
  EXPECT_EQ(statement->input.heading, "In");
  EXPECT_EQ(statement->input.paragraphs, std::vector<std::string>{"Read $a$-$b$ and $k \\ge 0$."});
  EXPECT_EQ(statement->output.heading, "Out");
  // Only the count is checked here; the text of this paragraph is compared, once escaped, in the
  // LaTeX tests.
  EXPECT_EQ(statement->output.paragraphs.size(), 1u);
}

TEST(Statement, RejectsASourceWithoutEachPart) {
  const char* const sources[] = {
      "",
      "Title without its mark\n\nText.\n## In\nText.\n## Out\nText.\n",
      "# Title\n## In\nText.\n## Out\nText.\n",                  // no legend
      "# Title\n\nText.\n## In\nText.\n",                        // no output section
      "# Title\n\nText.\n## In\n\n## Out\nText.\n",              // an empty section
      "# Title\n\nText.\n## In\nA.\n## Out\nB.\n## More\nC.\n",  // a third section
  };
  for (const char* source : sources) EXPECT_FALSE(parseStatement(source)) << source;
}

// Text between dollars passes through untouched, so \le survives, while a backslash outside math
// becomes \textbackslash{}. The empty braces end the command, which would otherwise swallow the
// space after it.
TEST(Statement, KattisLatex) {
  EXPECT_EQ(kattisLatex(*parseStatement(Source), English, "sample-01.pdf"),
            "\\problemname{A Title}\n"
            "\n"
            "First paragraph, $1 \\le n \\le 25$ on two lines.\n"
            "\n"
            ".Second paragraph with a \\textbackslash{} backslash.\n"
            "\n"
            "\\section*{In}\n"
            "\n"
            "Read $a$-$b$ and $k \\ge 0$.\n"
            "\n"
            "\\section*{Out}\n"
            "\n"
            "Print 100\\% of a\\_b \\{x\\} \\#1 \\textasciitilde{} \\textasciicircum{} "
            "\\textbackslash{} --- done.\n"
            "\n"
            "\\begin{center}\n\\includegraphics[width=1.0\\textwidth]{sample-01.pdf}\n\n"
            "{\\small The picture shows the graph of sample 1 with all its edges drawn faint, and "
            "over them a cover with the fewest paths, each path in a colour of its own.}\n"
            "\\end{center}\n");
}

// The title takes \section* here, so the parts go one level down to \subsection*. The language
// changes the babel option, the table's words and the caption, but not the statement's own text.
TEST(Statement, PdfLatexDocumentWithSamples) {
  // Inner line ends turn into \newline, a final one is dropped and spaces become ties: "2\n1 2\n"
  // gives 2\newline 1~2. The last output has no final line end and still keeps its second line.
  std::vector<Sample> samples = {{"2\n1 2\n", "1\n1 2\n"}, {"1\n", "1\n1%"}};
  EXPECT_EQ(pdfLatexDocument(*parseStatement(Source), samples, Russian, "sample-01.pdf"),
            "\\documentclass[a4paper,11pt]{article}\n"
            "\\pdfinfoomitdate=1\n\\pdftrailerid{}\n\\pdfsuppressptexinfo=-1\n"
            "\\usepackage[T2A]{fontenc}\n\\usepackage[utf8]{inputenc}\n\\usepackage{graphicx}\n"
            "\\usepackage[margin=2cm]{geometry}\n"
            "\\usepackage[russian]{babel}\n\\pagestyle{empty}\n\\begin{document}\n"
            "\\section*{A Title}\n\n"
            "First paragraph, $1 \\le n \\le 25$ on two lines.\n\n"
            ".Second paragraph with a \\textbackslash{} backslash.\n\n"
            "\\subsection*{In}\n\nRead $a$-$b$ and $k \\ge 0$.\n\n"
            "\\subsection*{Out}\n\n"
            "Print 100\\% of a\\_b \\{x\\} \\#1 \\textasciitilde{} \\textasciicircum{} "
            "\\textbackslash{} --- done.\n\n"
            "\\subsection*{Примеры}\n\n"
            "\\noindent\\begin{tabular}{|l|p{0.4\\textwidth}|p{0.4\\textwidth}|}\n\\cline{2-3}\n"
            "\\multicolumn{1}{c|}{} & \\textbf{Входные данные} & \\textbf{Выходные данные} \\\\\n"
            "\\hline\n"
            "Пример 1 &\n\\ttfamily 2\\newline 1~2 &\n\\ttfamily 1\\newline 1~2 \\\\\n\\hline\n"
            // The last line with or without its line end; a byte LaTeX reads as a command.
            "Пример 2 &\n\\ttfamily 1 &\n\\ttfamily 1\\newline 1\\% \\\\\n\\hline\n"
            "\\end{tabular}\n\n"
            "\\begin{center}\n\\includegraphics[width=1.0\\textwidth]{sample-01.pdf}\n\n"
            "{\\small На рисунке показан граф из примера 1, все его рёбра нарисованы бледными "
            "линиями. Поверх них нарисовано покрытие наименьшим числом путей, каждый путь своим "
            "цветом.}\n\\end{center}\n"
            "\\end{document}\n");
}

TEST(ZipArchive, Crc32CheckValues) {
  EXPECT_EQ(crc32(""), 0u);
  // The standard check value of the CRC-32 that ZIP uses.
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  // The length is passed because a plain C string would end at the zero byte. The 0xff byte is
  // negative where char is signed, so it catches a table index taken without a conversion to
  // unsigned.
  EXPECT_EQ(crc32(std::string("\0\xff", 2)), 0x6CDBFD72u);
}

}  // namespace
