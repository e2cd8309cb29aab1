/*
 * Converts through files in a temporary folder: the SVG is written there, rsvg-convert is run on
 * it, and the PDF is read back into memory before the folder goes.
 */
#include "problem/maker/picture_pdf.h"

#include <stdlib.h>

#include <filesystem>
#include <optional>

#include "problem/maker/maker_message.h"
#include "problem/maker/new_files.h"
#include "problem/maker/run_program.h"
#include "problem/maker/whole_files.h"

namespace fs = std::filesystem;

namespace {

fs::path converter() {
  std::optional<fs::path> program = programOnPath("rsvg-convert");
  if (!program)
    fail(
        "the pictures in the PDF statements are converted by rsvg-convert, which is not "
        "installed (Debian: librsvg2-bin)");
  return *program;
}

}  // namespace

// Drops the path, since only the check matters: a caller can fail here before it starts its work.
void requirePictureConverter() {
  converter();
}

std::string pdfOfPicture(const std::string& svg) {
  // Absolute, so that no name of the folder reads as an option.
  std::string work =
      (fs::absolute(fs::temp_directory_path()) / "pathcover-picture-XXXXXX").string();
  if (mkdtemp(work.data()) == nullptr) fail("cannot create a folder for rsvg-convert");
  // Registered before the first step that can fail, and withdrawn by keepAfterFailure only once
  // the folder is gone. By now mkdtemp has put the real name into `work`.
  removeOnFailure(work);
  fs::path source = fs::path(work) / "picture.svg", pdf = fs::path(work) / "picture.pdf";
  writeNewFile(source, svg);
  // cairo dates the PDF from SOURCE_DATE_EPOCH when it is set.
  if (!runQuietly(converter(), {"rsvg-convert", "-f", "pdf", "-o", pdf.string(), source.string()},
                  {"SOURCE_DATE_EPOCH=0"}, ""))
    fail("rsvg-convert could not convert a picture to PDF");
  std::optional<std::string> bytes = readWholeFile(pdf);
  if (!bytes) fail("cannot read " + shown(pdf));
  fs::remove_all(work);
  keepAfterFailure(work);
  return *bytes;
}
