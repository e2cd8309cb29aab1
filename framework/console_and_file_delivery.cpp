// The console and result-file delivery of a verdict: the console line (the description in its
// colour, the comment in grey), or the result file when one is named; the exit status is the
// verdict's code, or 0 once a result file holds it. A failure of the check always goes to the
// console and never to the result file, so a judge cannot read it as a verdict.
#include "framework/cp866.h"
#include "framework/delivery.h"
#include "framework/render.h"
#include "framework/start_up.h"
#include "platform/platform.h"

namespace {

void showConsoleText(ConsoleColour colour, const Text& text) {
  platform::consoleSetColour(colour);
  ConsoleText glyphs = consoleText(text);
  platform::consoleWrite(glyphs.bytes, glyphs.size);
}

// The three lines are not cut; only the texts in them are at most 255 characters.
class ResultLines {
 public:
  void add(const Text& key, const Text& value) {
    append(key);
    append(value);
    append("\r\n"_cp866);
  }
  bool writeTo(const char* path) const { return platform::writeNewFile(path, bytes_, size_); }

 private:
  void append(const Text& text) {
    for (std::size_t i = 0; i < text.size(); ++i) bytes_[size_++] = text[i];
  }
  char bytes_[3 * (2 * Text::Capacity + 2)];
  std::size_t size_ = 0;
};

bool writeResultFile(const VerdictReport& report) {
  ResultLines lines;
  lines.add(".Result Number = "_cp866, intToText(report.code));
  lines.add(".Result Description = "_cp866, report.description);
  lines.add(".Check Comments = "_cp866, report.comment);
  return lines.writeTo(resultFileName);
}

// Writing the verdict must never replace a file of the check, by whatever name or link the
// result file reaches it. A file not opened yet (the answer, when the output is missing) is
// looked up by its name; one that does not exist cannot be replaced.
bool resultFileIsACheckedFile() {
  platform::FileIdentity result;
  if (!platform::identifyFile(resultFileName, result)) return false;
  const CheckStream* streams[] = {&inputStream, &outputStream, &answerStream};
  for (int position = 1; position <= 3; ++position) {
    const CheckStream& stream = *streams[position - 1];
    platform::FileIdentity checked;
    bool known = stream.isOpen ? platform::identifyOpenFile(stream.file, checked)
                               : platform::identifyFile(platform::argument(position), checked);
    if (known && checked == result) return true;
  }
  return false;
}

}  // namespace

void deliverVerdict(const VerdictReport& decided) {
  VerdictReport report = decided;
  if (report.code != VerdictFail && resultFileName != nullptr &&
      (resultFileIsACheckedFile() || !writeResultFile(report)))
    report = writeFailureReport(Text::fromName(resultFileName));
  if (report.code == VerdictFail) resultFileName = nullptr;
  if (resultFileName == nullptr) {
    showConsoleText(report.colour, report.description);
    if (report.code == VerdictFail) platform::consoleTone();
    showConsoleText(LightGrey, " "_cp866 + report.comment + " \r\n"_cp866);
  }
  platform::consoleRestore();
  // A failure leaves the streams open, as the check found them.
  if (report.code == VerdictFail) platform::endProcess(VerdictFail);
  inputStream.close();
  outputStream.close();
  answerStream.close();
  platform::endProcess(resultFileName == nullptr ? static_cast<std::uint8_t>(report.code) : 0);
}
