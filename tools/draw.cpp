// draw: a picture of a test, or of a contestant's output on it, as SVG. Call:
// draw INPUT [OUTPUT [ANSWER]] [--cover] [-o FILE]. With INPUT alone it draws the graph, and
// with --cover an optimal cover; with OUTPUT, the contestant's paths and the first fault the
// checker finds, which the checker's own code finds: the check runs as in a judge, and its
// verdict arrives here, through this program's delivery, with what it read. Without ANSWER the
// solver's optimum stands for the jury's count. The input and the answer are read with the
// tools' rules first, and their faults get the tools' messages.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include <vector>

#include "check/path_cover.h"
#include "drawing/picture.h"
#include "framework/arguments.h"
#include "framework/delivery.h"
#include "framework/start_up.h"
#include "judges/message.h"
#include "platform/platform.h"
#include "solver/min_path_cover.h"
#include "tools/exact_cover.h"
#include "tools/graph_file_reader.h"
#include "tools/output_paths.h"
#include "tools/strict_answer.h"
#include "tools/strict_input.h"
#include "tools/tool_message.h"

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

const char Help[] =
    " INPUT [OUTPUT [ANSWER]] [--cover] [-o FILE]\n"
    "Draws a path cover test as an SVG picture: the graph, its vertices numbered; with --cover,\n"
    "an optimal cover as paths. With OUTPUT, a contestant's output on the test: each path\n"
    "numbered in a colour, the graph's other edges faint, the first fault the checker finds\n"
    "marked in red and named under the picture, and what follows it dashed. ANSWER is the\n"
    "jury's answer; without it the optimum is the jury's count. The picture goes to standard\n"
    "output, or with -o to FILE.\n"
    "Exit status: 0 drawn; 1 a fault of the input or the answer (FILE:LINE:COLUMN: what), or a\n"
    "picture that cannot be written; 2 a wrong command line.\n";

namespace {

constexpr PictureLanguage English = PictureLanguage::English;

// What the delivery draws from, set before the check runs.
Digraph graph;
ListedGraph listed;
std::string title;
const char* outputName = nullptr;
std::string pictureFile;  // empty for standard output

void addListingNote(Picture& picture) {
  if (std::string note = listingNote(listed, English); !note.empty())
    picture.caption.push_back(note);
}

[[noreturn]] void writePicture(Picture& picture) {
  picture.loops = listed.loops;
  std::string svg = svgPicture(graph, picture);
  if (pictureFile.empty()) {
    if (!platform::writeStandardOutput(svg.data(), svg.size()))
      endWithFault("<standard output>", "", "cannot write");
  } else {
    std::ofstream file(pictureFile, std::ios::binary);
    file.write(svg.data(), static_cast<std::streamsize>(svg.size()));
    file.close();
    if (!file) endWithFault(pictureFile.c_str(), "", "cannot write");
  }
  platform::endProcess(0);
}

bool isSyntaxFault(std::uint8_t kind) {
  return kind == TokenTooLong || kind == UnexpectedEnd || kind == NotAnInteger ||
         kind == NumberOutOfRange || kind == MissingFile || kind == OpenFailed ||
         kind == ReadFailed || kind == ReadPastEnd;
}

PictureFault pictureFault(const Fault& fault) {
  switch (fault.kind) {
    case MissingEdge:
      return PictureFault::MissingEdge;
    case RepeatedVertex:
      return PictureFault::RepeatedVertex;
    case UncoveredVertex:
      return PictureFault::UncoveredVertices;
    case NotOptimal:
    case JuryBeaten:
      return PictureFault::PathCount;
    case ExtraOutput:
      return PictureFault::ExtraOutput;
    default:
      return fault.file == RoleOutput && isSyntaxFault(fault.kind) ? PictureFault::Malformed
                                                                   : PictureFault::None;
  }
}

// The solver's optimum as an answer file of the count alone, for the check to read, in TMPDIR
// or /tmp. The caller removes it once the check has it open.
std::string optimumAnswer(const GraphFileReader& input) {
  std::string count = std::to_string(exactCover(graph, input).size()) + "\n";
  const char* given = std::getenv("TMPDIR");
  std::string folder = given != nullptr && *given != '\0' ? given : "/tmp";
  std::string name = folder + "/draw-answer-XXXXXX";
  int descriptor = mkstemp(name.data());
  if (descriptor < 0)
    endWithFault(
        folder.c_str(), "",
        std::string("cannot create a file for the optimum there: ") + std::strerror(errno));
  bool written =
      write(descriptor, count.data(), count.size()) == static_cast<ssize_t>(count.size());
  close(descriptor);
  if (!written) {
    std::remove(name.c_str());
    endWithFault(name.c_str(), "", "cannot write the optimum for the check");
  }
  return name;
}

// What is wrong with draw's file names.
std::string drawNamesFault(const std::vector<std::string>& files, bool cover) {
  for (const std::string& file : files)
    if (file == "-") return "- is no file: draw reads named files alone";
  if (cover && files.size() > 1)
    return "--cover draws an input alone, and got " + std::to_string(files.size()) + " file names";
  return namesFault(files.size(), "one to three file names");
}

}  // namespace

// The check's verdict, drawn: the paths it read, its fault in red, its English message under.
void deliverVerdict(const VerdictReport& report) {
  const Fault& fault = report.fault;
  PictureFault kind = pictureFault(fault);
  bool beforeToken = kind == PictureFault::Malformed && fault.kind != UnexpectedEnd;
  OutputPaths read =
      outputPaths(outputName, beforeToken ? outputStream.tokenPlace() : outputStream.readingPlace(),
                  kind == PictureFault::Malformed);

  Picture picture;
  picture.title = title;
  for (const std::vector<std::int32_t>& numbers : read.paths) {
    std::vector<int>& path = picture.paths.emplace_back();
    for (std::int32_t number : numbers) path.push_back(number - 1);
  }
  picture.fault = kind;
  PathPlace at = kind == PictureFault::Malformed ? read.next : read.lastRead;
  picture.path = at.path;
  picture.place = at.place;
  if (kind != PictureFault::None) picture.readOnFrom = read.next;
  MessageLine message = englishMessage(report, MessageCharacters::Utf8);
  std::string line(message.bytes, message.size - 1);
  if (report.code == VerdictOk) line += ": " + countedPaths(picture.paths.size(), English);
  picture.caption = {line, graphSummary(listed, English)};
  addListingNote(picture);
  if (read.cut) picture.caption.push_back("The output goes on past what is drawn.");
  writePicture(picture);
}

// Draws what the command line names; a picture too large for the memory left ends as a fault of
// the input, never as an abort.
[[noreturn]] void draw(const std::vector<std::string>& files, bool cover);

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  ParsedArguments arguments = parseArguments({{"--cover", false}, {"-o", true}}, Help);
  std::vector<std::string>& files = arguments.operands;
  bool cover = arguments.has("--cover");
  bool wrong = arguments.wrong || files.empty() || files.size() > 3 || (cover && files.size() > 1);
  for (const std::string& file : files) wrong = wrong || file == "-";
  if (wrong)
    endWithUsage(
        arguments.wrong ? arguments.fault : drawNamesFault(files, cover),
        " INPUT [OUTPUT [ANSWER]] [--cover] [-o FILE], with --cover for INPUT alone; the files "
        "are named, not read from standard input");
  pictureFile = arguments.value("-o");
  try {
    draw(files, cover);
  } catch (const std::bad_alloc&) {
    endWithFault(files[0].c_str(), "", "not enough memory to draw");
  }
}

void draw(const std::vector<std::string>& files, bool cover) {
  GraphFileReader input(files[0].c_str());
  graph = readStrictInput(input);
  std::ifstream inputText(files[0], std::ios::binary);
  listed = listedGraph(std::string(std::istreambuf_iterator<char>(inputText), {}));
  if (files.size() == 3) {
    GraphFileReader answer(files[2].c_str());
    checkStrictAnswer(answer, graph, input);
  }
  if (files.size() == 1) {
    Picture picture;
    picture.title = files[0];
    picture.caption = {graphSummary(listed, English)};
    if (cover) {
      picture.paths = exactCover(graph, input);
      picture.caption[0] += optimumOf(picture.paths.size(), English);
    }
    addListingNote(picture);
    writePicture(picture);
  }

  title = files[1];
  outputName = files[1].c_str();
  setMessageLanguage(Language::English);
  inputStream.open(files[0].c_str(), RoleInput);
  if (files.size() == 2) {
    // Opened and gone before the output is opened, whose faults end the run.
    std::string optimum = optimumAnswer(input);
    answerStream.open(optimum.c_str(), RoleAnswer);
    std::remove(optimum.c_str());
  }
  outputStream.open(outputName, RoleOutput);
  if (files.size() == 3) answerStream.open(files[2].c_str(), RoleAnswer);
  readGraph();
  checkPaths();
}
