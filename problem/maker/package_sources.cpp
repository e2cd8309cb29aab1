/*
 * Loads the staged folder into one Sources value, from which a package's tests, statements,
 * programs and sample figure are then taken. readSources fills it once, reading each test's files
 * whole and drawing its picture right then; the const methods derive the rest on demand and read
 * statement and limited files anew on each call. A missing program, an incomplete statement or an
 * empty test group throws HostFault.
 */
#include "problem/maker/package_sources.h"

#include <optional>

#include "host/fault.h"
#include "host/program_path.h"
#include "host/shown.h"
#include "host/test_folder.h"
#include "host/whole_file.h"
#include "problem/maker/limit_placeholders.h"
#include "problem/maker/picture_pdf.h"

namespace fs = std::filesystem;

namespace {

// The staged tests of one group, each with its picture.
std::vector<PackagedTest> testsOf(const std::vector<TestFiles>& staged, const char* group) {
  std::vector<PackagedTest> tests;
  for (const TestFiles& test : staged) {
    if (test.group != group) continue;
    std::string bytes = readWholeFile(test.input);
    tests.push_back({test.name, test.stem, bytes, readWholeFile(test.answer),
                     readWholeFile(test.description), drawTest(test.name, bytes)});
  }
  return tests;
}

}  // namespace

std::vector<PackagedTest> Sources::allTests() const {
  std::vector<PackagedTest> tests = samples;
  // Samples go in first, so with 2 samples the first secret test has index 2, the numbering
  // PackageFormat::testName counts by.
  tests.insert(tests.end(), secret.begin(), secret.end());
  return tests;
}

fs::path Sources::program(const char* buildName, const char* installedName) const {
  fs::path path = programs / (installed ? installedName : buildName);
  if (!fs::exists(path)) throw HostFault(shown(path) + " is missing");
  return path;
}

// Needs at least one sample, since front() of an empty vector is undefined; readSources refuses a
// stage without one.
std::string Sources::figureName() const {
  return "sample-" + samples.front().name + ".pdf";
}

std::string Sources::figurePdf() const {
  return pdfOfPicture(samples.front().picture.svg);
}

std::string Sources::limited(const fs::path& path) const {
  return withLimits(readWholeFile(path), limits);
}

Statement Sources::statement(const char* language) const {
  fs::path path = data / "statement" / (std::string(language) + ".md");
  std::string source = readWholeFile(path);
  // Tested on the raw source, before withLimits fills the values in.
  if (!statesLimits(source))
    throw HostFault(shown(path) + " does not state the time and memory limits");
  std::optional<Statement> statement = parseStatement(withLimits(source, limits));
  if (!statement) throw HostFault(shown(path) + " lacks the title, the legend or a section");
  return *statement;
}

Sources readSources(const fs::path& self, const fs::path& data, const std::string& language) {
  Sources sources;
  sources.language = language;
  sources.programs = self.parent_path();
  sources.installed = runsInstalled(self);
  sources.data = data;
  sources.limits = readLimits(data / "limits");
  std::vector<TestFiles> staged = findTests(data / "data");
  sources.samples = testsOf(staged, "sample");
  sources.secret = testsOf(staged, "secret");
  // One empty group is enough to fail, even when the other has tests.
  if (sources.samples.empty() || sources.secret.empty())
    throw HostFault("no tests in " + shown(data / "data"));
  return sources;
}
