/*
 * Turns SVG text into PDF bytes by running rsvg-convert on files in a temporary folder.
 * pictureConverterMissing lets a caller ask for the tool up front, while pdfOfPicture looks it up
 * again on each call and throws HostFault when it is absent or fails.
 */
#include "problem/maker/picture_pdf.h"

#include <filesystem>
#include <optional>

#include "host/child_process.h"
#include "host/fault.h"
#include "host/program_path.h"
#include "host/shown.h"
#include "host/temporary_folder.h"
#include "host/whole_file.h"
#include "problem/maker/new_files.h"

namespace fs = std::filesystem;

namespace {

const char ConverterPackage[] = "rsvg-convert (Debian: librsvg2-bin)";

fs::path converter() {
  std::optional<fs::path> program = programOnPath("rsvg-convert");
  if (!program) throw HostFault(std::string(ConverterPackage) + " is not installed");
  return *program;
}

}  // namespace

std::optional<std::string> pictureConverterMissing() {
  if (programOnPath("rsvg-convert")) return std::nullopt;
  return ConverterPackage;
}

std::string pdfOfPicture(const std::string& svg) {
  TemporaryFolder work("picture");
  fs::path source = work.file("picture.svg"), pdf = work.file("picture.pdf");
  writeNewFile(source, svg);
  ChildCommand command;
  command.program = converter().string();
  // This is the whole argument vector, so its first entry is the program's own name, argv[0], and
  // the options follow.
  command.arguments = {"rsvg-convert", "-f", "pdf", "-o", pdf.string(), source.string()};
  // cairo dates the PDF from SOURCE_DATE_EPOCH when it is set.
  command.extraEnvironment = {"SOURCE_DATE_EPOCH=0"};
  if (!exitsCleanly(command)) throw HostFault("rsvg-convert could not convert a picture to PDF");
  return readWholeFile(pdf);
}
