// Each picture is an <img> of its own rather than inline SVG: the pictures' marker ids repeat
// from one to the next, and in an image they stay apart.
#include "judge/matrix_page.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "host/fault.h"
#include "host/html_text.h"
#include "host/shown.h"
#include "judge/matrix_table.h"

namespace {

struct VerdictStyle {
  Outcome outcome;
  const char* colour;
};

// Each entry becomes one rule of the style sheet. An outcome added to the enumeration needs an
// entry here, or its cells stay without a colour. The memory and output limits share one.
constexpr VerdictStyle Styles[] = {
    {Outcome::Accepted, "#c8efc8"},          {Outcome::WrongAnswer, "#f6c0c0"},
    {Outcome::PresentationError, "#f6d8b8"}, {Outcome::TimeLimit, "#c8d8f6"},
    {Outcome::MemoryLimit, "#e0c8f0"},       {Outcome::OutputLimit, "#e0c8f0"},
    {Outcome::RunTimeError, "#f0e0a0"},      {Outcome::JudgeError, "#c0c0c0"},
};

// Turns every three bytes into four digits of six bits each and fills a short last group with "=".
// The single byte "M" is 77, or 01001101: its first six bits give 19, "T", the other two with four
// zero bits give 16, "Q", and the result is "TQ==".
std::string base64(const std::string& bytes) {
  static const char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast matters where char is signed: a byte from 0x80 up would become negative, and its
    // sign bits would spoil the rest of the group.
    unsigned long group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += Digits[(group >> 18) & 63];
    text += Digits[(group >> 12) & 63];
    // The third digit holds bits of the second byte and the fourth those of the third, so each is
    // replaced by "=" when its byte is absent.
    text += i + 1 < bytes.size() ? Digits[(group >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? Digits[group & 63] : '=';
  }
  return text;
}

// The class in each rule is the outcome's short name, the same text that `cell` and the verdict
// column write as the class of a cell.
std::string styleSheet() {
  std::string css =
      "body{font-family:sans-serif;margin:1em}table{border-collapse:collapse}"
      "th,td{border:1px solid #888;padding:2px 4px;font-size:12px;vertical-align:top}"
      "th.test{writing-mode:vertical-rl;white-space:nowrap}td{white-space:nowrap}"
      "td.none{background:#f4f4f4}summary{cursor:pointer}img{display:block;max-width:400px}";
  for (const VerdictStyle& style : Styles)
    css += std::string("td.") + shortName(style.outcome) + "{background:" + style.colour + "}";
  return css;
}

// Without a picture the cell is plain text. With one, the verdict and time become the summary of a
// details element, and a click opens the picture without any script.
std::string cell(const TestVerdict& verdict, const std::string& picture,
                 const std::string& alternative) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f s", verdict.cpuSeconds);
  std::string label = std::string(shortName(verdict.outcome)) + "<br>" + time;
  // The message is free text inside a quoted attribute, so it is escaped; a quote in it would
  // otherwise end the attribute.
  std::string html = std::string("<td class=\"") + shortName(verdict.outcome) + "\" title=\"" +
                     htmlEscaped(verdict.message) + "\">";
  if (picture.empty()) return html + label + "</td>";
  return html + "<details><summary>" + label + "</summary><img alt=\"" + htmlEscaped(alternative) +
         "\" src=\"data:image/svg+xml;base64," + base64(picture) + "\"></details></td>";
}

}  // namespace

// Builds the whole page in memory and opens the file only then. `results` must have an entry for
// each submission, in the same order.
void writeMatrixPage(const std::filesystem::path& page, const std::vector<Submission>& submissions,
                     const std::vector<TestFiles>& tests,
                     const std::vector<SubmissionResult>& results, const std::string& summary) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Submissions on every test</title>\n<style>" +
      styleSheet() + "</style>\n</head>\n<body>\n<h1>Submissions on every test</h1>\n<p>" +
      htmlEscaped(summary) + "</p>\n<table>\n<tr><th>submission</th><th>verdict</th>";
  for (const TestFiles& test : tests)
    html += "<th class=\"test\">" + htmlEscaped(shown(test.name)) + "</th>";
  html += "</tr>\n";
  for (std::size_t s = 0; s < submissions.size(); ++s) {
    const SubmissionResult& result = results[s];
    Outcome verdict = submissionVerdict(result);
    html += "<tr><td class=\"name\">" + htmlEscaped(submissions[s].name) +
            "</td><td class=\"verdict " + shortName(verdict) + "\" title=\"" +
            htmlEscaped(result.fault) + "\">" + shortName(verdict) +
            (asFiled(submissions[s], result) ? "" : " (not as filed)") + "</td>";
    for (std::size_t t = 0; t < tests.size(); ++t) {
      // A submission may have fewer verdicts than there are tests, as when it stopped at its first
      // failure: with 5 tests and a failure on the third, the last two cells are empty. `pictures`
      // is read at the same index, so it must be as long as `verdicts`.
      if (t >= result.verdicts.size()) {
        html += "<td class=\"none\"></td>";
        continue;
      }
      html += cell(result.verdicts[t], result.pictures[t],
                   submissions[s].name + " on " + shown(tests[t].name));
    }
    html += "</tr>\n";
  }
  html += "</table>\n</body>\n</html>\n";
  std::FILE* file = std::fopen(page.c_str(), "w");
  bool written = file != nullptr && std::fwrite(html.data(), 1, html.size(), file) == html.size();
  // fclose stands first so that it runs even after a short write. Its result counts too, because
  // buffered bytes may reach the disk only now, and a full disk can show up here first.
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  if (!written) throw HostFault("cannot write " + shown(page) + ": " + std::strerror(errno));
}
