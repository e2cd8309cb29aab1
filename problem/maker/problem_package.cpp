// problem-package: the path cover problem as a package for one judging system. Call:
// problem-package FORMAT DIR [--language en|ru], FORMAT one of kattis, cms, ejudge, polygon; it
// writes DIR/pathcover/ (and DIR/pathcover.zip for kattis), its checker speaking the language,
// each test with its picture, and DIR/pathcover-tests.html, every test on one page for the jury.
// Made from what the build staged in PACKAGE_DATA beside the program (the tests with their
// descriptions, the limits, the statement's sources, the submissions, the Kattis scripts, the
// Polygon check.cpp and validator.cpp) and from the checkers beside it.
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "framework/arguments.h"
#include "framework/help_and_version.h"
#include "host/child_process.h"
#include "host/fault.h"
#include "host/output_line.h"
#include "host/program_path.h"
#include "host/shown.h"
#include "host/temporary_folder.h"
#include "host/usage.h"
#include "platform/platform.h"
#include "problem/maker/data_folder_safety.h"
#include "problem/maker/made_by_this_run.h"
#include "problem/maker/new_files.h"
#include "problem/maker/package_formats.h"
#include "problem/maker/package_sources.h"
#include "problem/maker/package_zip.h"
#include "problem/maker/picture_pdf.h"
#include "problem/maker/statement_pdf.h"

namespace fs = std::filesystem;

namespace {

// After "usage: " and the name the program was started by.
const char Usage[] =
    " FORMAT DIR [--language en|ru]\n"
    "Writes the path cover problem into DIR/pathcover/ as a package for one judging system.\n"
    "DIR is created when missing; an existing DIR/pathcover is replaced. The checker's messages\n"
    "are in the language given, English unless told ru, set in the package for its judge.\n"
    "Each test comes with its picture, and DIR/pathcover-tests.html shows them all.\n"
    "FORMAT is one of:\n"
    "  kattis   the Kattis problem format (problemtools, DOMjudge), and DIR/pathcover.zip\n"
    "           to import into DOMjudge\n"
    "  cms      a task folder for CMS's YAML loader\n"
    "  ejudge   a problem folder for ejudge, with its problem section in problem.cfg\n"
    "  polygon  check.cpp, validator.cpp, the tests' inputs, the main solution and the\n"
    "           statement for Polygon\n";

// Every program the format runs, and a temporary folder, are there before anything is written:
// what is missing is named at once.
void requireTools(const PackageFormat& format) {
  std::vector<std::string> missing;
  for (auto [needed, what] : {std::pair{format.pdfStatements, pdfLatexMissing()},
                              std::pair{format.pdfFigure, pictureConverterMissing()}})
    if (needed && what) missing.push_back(*what);
  if (!missing.empty()) {
    bool one = missing.size() == 1;
    throw HostFault("the " + std::string(format.name) + " package needs " + missing[0] +
                    (one ? "" : " and " + missing[1]) + ", which " + (one ? "is" : "are") +
                    " not installed; in a checkout, setup/packages package installs " +
                    (one ? "it" : "them"));
  }
  TemporaryFolder probe("package");
}

// The package, its zip and the page are made beside their places and put there when all are
// whole.
void writePackage(const PackageFormat& format, const std::string& language, const fs::path& dir) {
  requireTools(format);
  fs::path self = ownProgram();
  Sources sources =
      readSources(self, (self.parent_path() / PACKAGE_DATA).lexically_normal(), language);
  fs::path root = dir / ShortName;
  std::error_code error;
  bool madeHere = !fs::exists(fs::symlink_status(dir, error));
  fs::create_directories(dir, error);
  if (error) throw HostFault("cannot create " + shown(dir) + ": " + error.message());
  holdFolder(dir);
  if (madeHere) removeOnFailureWhenEmpty(dir);
  refuseDataFolder(root, sources.data);
  fs::path partialRoot = partialFolderFor(root);
  format.writeFiles(sources, format, partialRoot);
  std::string page = writePictures(sources, format, partialRoot);
  fs::path zip = dir / (std::string(ShortName) + ".zip");
  fs::path partialZip;
  if (format.zipped) {
    partialZip = partialFileFor(zip);
    writePackageZip(partialRoot, partialZip);
  }
  fs::path overview = dir / (std::string(ShortName) + "-tests.html");
  fs::path partialOverview = partialFileFor(overview);
  writeNewFile(partialOverview, page);
  putInPlace(partialRoot, root);
  writeOutputLine(shown(root));
  if (format.zipped) {
    putInPlace(partialZip, zip);
    writeOutputLine(shown(zip));
  }
  putInPlace(partialOverview, overview);
  writeOutputLine(shown(overview));
}

}  // namespace

// Beyond 0, 1 and 2.
constexpr int CrashExitStatus = 3;

int main(int argc, char** argv) {
  platform::startUp(argc, argv, CrashExitStatus);
  answerHelpAndVersion(Usage);
  // FORMAT and DIR come first, whatever they look like (a folder may be named like an option),
  // and the options after them.
  ParsedArguments options = parseArguments({{"--language", true}}, Usage, 3);
  for (const char* alone : {"--help", "-h", "--version"})
    if (argc > 2 && std::string(argv[1]) == alone)
      endWithUsage(std::string(alone) + " comes alone, with no other argument", Usage);
  if (argc < 3) endWithUsage("expected FORMAT and DIR", Usage);
  const PackageFormat* format = packageFormat(argv[1]);
  if (format == nullptr) {
    std::string fault = "unknown format " + shown(argv[1]) +
                        "; the formats: " + packageFormatNames() +
                        " (DOMjudge takes the kattis format)";
    if (packageFormat(argv[2]) != nullptr) fault += "; FORMAT comes first, then DIR";
    endWithUsage(fault, Usage);
  }
  if (options.wrong) endWithUsage(options.fault, Usage);
  if (!options.operands.empty())
    endWithUsage("one more name than FORMAT and DIR: " + shown(options.operands[0]), Usage);
  std::string language = options.has("--language") ? options.value("--language") : "en";
  if (language != "en" && language != "ru")
    endWithUsage("unknown language " + shown(language) + "; the languages: en, ru", Usage);
  try {
    takeOverInterruptions();
    writePackage(*format, language, argv[2]);
    if (wasInterrupted()) throw HostFault("interrupted");
  } catch (const std::exception& error) {
    removeWhatThisRunMade();
    platform::endProcess(reportFault(faultLine(error)));
  }
  platform::endProcess(0);
}
