// The statement's source read and written in LaTeX and groff, and the zip's checksum: small
// inputs with the exact text each judge is given.
#include "problem/maker/statement.h"

#include <gtest/gtest.h>

#include <string>

#include "problem/maker/zip_archive.h"

namespace {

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
  ASSERT_TRUE(statement);
  EXPECT_EQ(statement->title, "A Title");
  EXPECT_EQ(statement->legend.paragraphs,
            (std::vector<std::string>{"First paragraph, $1 \\le n \\le 25$ on two lines.",
                                      ".Second paragraph with a \\ backslash."}));
  EXPECT_EQ(statement->input.heading, "In");
  EXPECT_EQ(statement->input.paragraphs, std::vector<std::string>{"Read $a$-$b$ and $k \\ge 0$."});
  EXPECT_EQ(statement->output.heading, "Out");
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

TEST(Statement, KattisLatex) {
  EXPECT_EQ(kattisLatex(*parseStatement(Source)),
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
            "\\textbackslash{} --- done.\n");
}

TEST(Statement, GroffMsWithSamples) {
  std::vector<Sample> samples = {{"2\n1 2\n", "1\n1 2\n"}, {".1\n", "'x\n"}};
  EXPECT_EQ(groffMs(*parseStatement(Source), samples, "Sample input", "Sample output"),
            ".TL\n"
            "A Title\n"
            ".PP\n"
            "First paragraph, 1 \\(<= \\fIn\\fP \\(<= 25 on two lines.\n"
            ".PP\n"
            "\\&.Second paragraph with a \\e backslash.\n"
            ".SH\n"
            "In\n"
            ".PP\n"
            "Read \\fIa\\fP-\\fIb\\fP and \\fIk\\fP \\(>= 0.\n"
            ".SH\n"
            "Out\n"
            ".PP\n"
            "Print 100% of a_b {x} #1 ~ ^ \\e \u2014 done.\n"
            ".SH\n"
            "Sample input 1\n"
            ".LP\n.nf\n.ft CR\n\\&2\n\\&1 2\n.ft\n.fi\n"
            ".SH\n"
            "Sample output 1\n"
            ".LP\n.nf\n.ft CR\n\\&1\n\\&1 2\n.ft\n.fi\n"
            ".SH\n"
            "Sample input 2\n"
            ".LP\n.nf\n.ft CR\n\\&.1\n.ft\n.fi\n"
            ".SH\n"
            "Sample output 2\n"
            ".LP\n.nf\n.ft CR\n\\&'x\n.ft\n.fi\n");
}

TEST(ZipArchive, Crc32CheckValues) {
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32(std::string("\0\xff", 2)), 0x6CDBFD72u);
}

}  // namespace
