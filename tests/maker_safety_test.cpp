// The problem maker never loses a user's data: problem-package and make-tests on real processes,
// each against a folder that a careless call could destroy. problem-package runs from a copy of
// the build's programs and staged data in a temporary folder, so that a fault here cannot touch
// the build's own stage.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every entry below a folder with its size, links as links, so that any change shows.
std::set<std::string> treeOf(const fs::path& root) {
  std::set<std::string> entries;
  for (fs::recursive_directory_iterator entry(root), end; entry != end; ++entry) {
    std::string name = fs::relative(entry->path(), root).generic_string();
    // Appended, not added: " " + a string trips a false warning of GCC 12 (-Wrestrict).
    if (entry->is_symlink())
      name.append(" -> ").append(fs::read_symlink(entry->path()).string());
    else if (entry->is_regular_file())
      name.append(" ").append(std::to_string(entry->file_size()));
    entries.insert(name);
  }
  return entries;
}

unsigned modeOf(const fs::path& path) {
  struct stat status;
  return lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The build's names of problem-package and what it packages, and their installed names.
const char* const MakerPrograms[][2] = {{"problem-package", "pathcover-package"},
                                        {"check-kattis", "pathcover-kattis"},
                                        {"check-cms", "pathcover-cms"},
                                        {"check-ejudge", "pathcover-ejudge"},
                                        {"validate", "pathcover-validate"}};

// ROOT/bin/ with problem-package and what it packages, under their build or installed names;
// ROOT/share/pathcover/ with the data.
struct MakerCopy {
  TempDir dir;
  explicit MakerCopy(bool installed = false) {
    fs::create_directories(dir.path("bin"));
    for (const auto& names : MakerPrograms)
      fs::copy_file(fs::path(PACKAGE_PROGRAM).parent_path() / names[0],
                    dir.path("bin/") + names[installed ? 1 : 0]);
    fs::create_directories(dir.path("share"));
    fs::copy(PACKAGE_DATA_DIR, dir.path("share/pathcover"), fs::copy_options::recursive);
  }
  std::string data() const { return dir.path("share/pathcover"); }
};

// Runs a command line under sh in the folder, with the copy's programs first on the PATH.
ProcessRun shell(const TempDir& dir, const std::string& command, long fileSizeLimit = -1) {
  RunOptions options;
  options.workingDirectory = dir.path();
  options.environment = {"PATH=" + dir.path("bin") + ":/usr/bin:/bin", "LC_ALL=C.UTF-8"};
  options.fileSizeLimit = fileSizeLimit;
  return runProcess("/bin/sh", {"sh", "-c", command}, options);
}

TEST(MakerSafety, TheDataFolderIsNeverPackagedOver) {
  MakerCopy maker;
  std::set<std::string> before = treeOf(maker.data());
  fs::create_directory_symlink(maker.dir.path("share"), maker.dir.path("share-link"));
  struct Case {
    const char* label;
    std::string dir;
  };
  const Case cases[] = {
      {"DIR/pathcover is the data", "share"},
      {"the same through a link", "share-link"},
      {"the same spelled another way", "share/pathcover/../"},
      {"DIR inside the data", "share/pathcover/submissions"},
      {"DIR is the data", "share/pathcover"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ProcessRun run = shell(maker.dir, "problem-package kattis " + c.dir);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardOutput, "");
    EXPECT_NE(run.standardError.find("would replace the data it is made from"), std::string::npos)
        << run.standardError;
    EXPECT_EQ(treeOf(maker.data()), before);
  }
}

TEST(MakerSafety, APackageReplacesOnlyItsOwnPlaceAndLinksAreNotFollowed) {
  MakerCopy maker;
  const TempDir& dir = maker.dir;
  fs::create_directories(dir.path("out/pathcover/stale"));
  std::ofstream(dir.path("out/pathcover/stale/file")) << "old";
  std::ofstream(dir.path("out/beside")) << "kept";
  std::ofstream(dir.path("target")) << "not the zip";
  fs::permissions(dir.path("target"), fs::perms(0600));
  fs::create_symlink(dir.path("target"), dir.path("out/pathcover.zip"));
  fs::create_symlink(dir.path("target"), dir.path("out/pathcover-tests.html"));
  // What a killed run leaves is removed by the next.
  fs::create_directories(dir.path("out/.pathcover.partial-left"));

  ProcessRun run = shell(dir, "umask 077 && problem-package kattis out");
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_FALSE(fs::exists(dir.path("out/pathcover/stale")));
  EXPECT_EQ(readFile(dir.path("out/beside")), "kept");
  EXPECT_EQ(readFile(dir.path("target")), "not the zip");
  EXPECT_EQ(modeOf(dir.path("target")), 0600u);
  EXPECT_FALSE(fs::is_symlink(dir.path("out/pathcover.zip")));
  EXPECT_FALSE(fs::is_symlink(dir.path("out/pathcover-tests.html")));
  EXPECT_FALSE(fs::exists(dir.path("out/.pathcover.partial-left")));
  // The umask decides every mode: the zip holds every secret test.
  EXPECT_EQ(modeOf(dir.path("out/pathcover.zip")), 0600u);
  EXPECT_EQ(modeOf(dir.path("out/pathcover-tests.html")), 0600u);
  EXPECT_EQ(modeOf(dir.path("out/pathcover/data/sample/01.svg")), 0600u);
  EXPECT_EQ(modeOf(dir.path("out/pathcover")), 0700u);
  EXPECT_EQ(modeOf(dir.path("out/pathcover/problem.yaml")), 0600u);
  EXPECT_EQ(modeOf(dir.path("out/pathcover/output_validators/pathcover/run")), 0700u);
}

TEST(MakerSafety, AFailedPackageLeavesTheOldOneWhole) {
  MakerCopy maker;
  const TempDir& dir = maker.dir;
  ASSERT_EQ(shell(dir, "problem-package kattis out").exitStatus, 0);
  std::set<std::string> before = treeOf(dir.path("out"));
  // A file-size limit stands for a full disk: the zip is the largest file.
  ProcessRun run = shell(dir, "problem-package kattis out", 1024 * 1024);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError.rfind("problem-package: cannot write ", 0), 0u) << run.standardError;
  EXPECT_EQ(treeOf(dir.path("out")), before);
}

// One run at a time writes into a folder: a run finds the folder held by another (here flock(1)
// holds it) and writes nothing, and two runs at once leave one whole package, never a mix.
TEST(MakerSafety, OneRunAtATimeWritesIntoAFolder) {
  MakerCopy maker;
  const TempDir& dir = maker.dir;
  ASSERT_EQ(shell(dir, "problem-package kattis alone").exitStatus, 0);
  std::set<std::string> whole = treeOf(dir.path("alone"));

  fs::create_directory(dir.path("held"));
  ProcessRun refused = shell(dir, "flock held problem-package kattis held");
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.standardError,
            "problem-package: another run is writing into held; run again once it has ended\n");
  EXPECT_TRUE(fs::is_empty(dir.path("held")));

  ProcessRun both = shell(dir,
                          "problem-package kattis both >first 2>&1 & problem-package kattis both "
                          ">second 2>&1 & wait");
  EXPECT_EQ(both.exitStatus, 0);
  EXPECT_EQ(treeOf(dir.path("both")), whole);
  for (const char* run : {"first", "second"}) {
    std::string said = readFile(dir.path(run));
    EXPECT_TRUE(said == "both/pathcover\nboth/pathcover.zip\nboth/pathcover-tests.html\n" ||
                said ==
                    "problem-package: another run is writing into both; run again once it "
                    "has ended\n")
        << run << ": " << said;
  }
}

// A TMPDIR that cannot hold a temporary folder is named before anything is written.
TEST(MakerSafety, AnUnusableTemporaryFolderIsNamedFirst) {
  MakerCopy maker;
  const TempDir& dir = maker.dir;
  for (const char* format : {"ejudge", "kattis"}) {
    SCOPED_TRACE(format);
    ProcessRun run =
        shell(dir, std::string("TMPDIR=/nonexistent problem-package ") + format + " out");
    EXPECT_EQ(run.exitStatus, 1);
    const std::string start = "problem-package: cannot make a temporary folder /nonexistent/";
    EXPECT_EQ(run.standardError.rfind(start, 0), 0u) << run.standardError;
    EXPECT_TRUE(run.standardError.ends_with(": No such file or directory\n")) << run.standardError;
    EXPECT_FALSE(dir.exists("out"));
  }
}

// Interrupted while it writes, problem-package removes what it made, the folder it made for the
// package and its temporary files included, and ends with status 1.
TEST(MakerSafety, AnInterruptedPackageLeavesNothing) {
  MakerCopy maker;
  const TempDir& dir = maker.dir;
  fs::create_directory(dir.path("tmp"));
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    RunOptions options;
    options.workingDirectory = dir.path();
    options.environment = {"PATH=" + dir.path("bin") + ":/usr/bin:/bin",
                           "TMPDIR=" + dir.path("tmp")};
    options.whileRunning = [&](pid_t maker) {
      // Once the package's partial folder is there.
      for (int i = 0; i < 60000 && !(fs::exists(dir.path("out")) && !fs::is_empty(dir.path("out")));
           ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      kill(maker, signal);
    };
    ProcessRun run =
        runProcess(dir.path("bin/problem-package"), {"problem-package", "kattis", "out"}, options);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(run.standardError, "problem-package: interrupted\n");
    EXPECT_FALSE(fs::exists(dir.path("out")));
    EXPECT_TRUE(fs::is_empty(dir.path("tmp")));
  }
}

// A name with control bytes reaches no terminal raw: each byte shows as its glyph, a line end
// as a space, in the names written and in the messages.
TEST(MakerSafety, NamesAreShownAsGlyphs) {
  MakerCopy maker;
  const TempDir& dir = maker.dir;
  auto rawControls = [](const std::string& text) {
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
  };
  ProcessRun made = shell(dir, "problem-package polygon \"$(printf 'out\\033[31m\\nx')\"");
  ASSERT_EQ(made.exitStatus, 0) << made.standardError;
  EXPECT_EQ(rawControls(made.standardOutput), 0) << made.standardOutput;
  // The package and the page of its tests.
  EXPECT_EQ(std::count(made.standardOutput.begin(), made.standardOutput.end(), '\n'), 2);
  std::ofstream(dir.path("file")) << "";
  ProcessRun refused = shell(dir, "problem-package polygon \"$(printf 'file/\\033[2J')\"");
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(rawControls(refused.standardError), 0) << refused.standardError;
}

// pdflatex and rsvg-convert run with argument vectors: a temporary folder named like shell
// code is a folder to them, and nothing of its name runs.
TEST(MakerSafety, NoShellReadsTheTemporaryFolder) {
  TempDir dir;
  std::string temporary = dir.path("tmp $(touch ran) `touch ran` 'quoted' \"x\";touch ran");
  fs::create_directories(temporary);
  RunOptions options;
  options.workingDirectory = dir.path();
  options.environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", "TMPDIR=" + temporary};
  ProcessRun run = runProcess(PACKAGE_PROGRAM, {"problem-package", "cms", "out"}, options);
  EXPECT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_TRUE(dir.exists("out/pathcover/statement/russian.pdf"));
  EXPECT_FALSE(dir.exists("ran"));
  EXPECT_TRUE(fs::is_empty(temporary));
}

TEST(MakerSafety, InstalledItPackagesOnlyTheInstalledPrograms) {
  MakerCopy maker(true);
  const TempDir& dir = maker.dir;
  maker.dir.write("bin/validate", "#!/bin/sh\necho foreign\n");
  ProcessRun run = shell(dir, "pathcover-package kattis out");
  ASSERT_EQ(run.exitStatus, 0) << run.standardError;
  EXPECT_EQ(readFile(dir.path("out/pathcover/input_validators/validate/validate")),
            readFile(dir.path("bin/pathcover-validate")));
}

TEST(MakerSafety, MakeTestsWritesOnlyAFolderOfItsOwn) {
  TempDir dir;
  std::string makeTests = std::string(MAKE_TESTS_PROGRAM) + " " + EXAMPLES_DIR + " " +
                          FOUND_TESTS_FILE + " " + VALIDATE_PROGRAM + " " + SOLVE_PROGRAM + " ";
  std::ofstream(dir.path("mine")) << "a user's file";
  ProcessRun refused = shell(dir, makeTests + ".");
  EXPECT_EQ(refused.exitStatus, 1);
  EXPECT_EQ(refused.standardError,
            "make-tests: . holds what make-tests did not write, so it is "
            "left as it is\n");
  EXPECT_EQ(treeOf(dir.path()), std::set<std::string>{"mine 13"});

  // Its own earlier output is replaced whole, and an empty folder is taken; a trailing slash
  // names the same folder.
  fs::create_directory(dir.path("tests"));
  ASSERT_EQ(shell(dir, makeTests + "tests").exitStatus, 0);
  std::set<std::string> made = treeOf(dir.path("tests"));
  EXPECT_TRUE(made.count(".made-by-make-tests 68"));
  std::ofstream(dir.path("tests/sample/extra.in")) << "2\n";
  ProcessRun slashed = shell(dir, makeTests + "tests/");
  ASSERT_EQ(slashed.exitStatus, 0) << slashed.standardError;
  EXPECT_EQ(treeOf(dir.path("tests")), made);

  // While another run writes beside it, it writes nothing.
  ProcessRun held = shell(dir, "flock . " + makeTests + "tests");
  EXPECT_EQ(held.exitStatus, 1);
  EXPECT_EQ(held.standardError,
            "make-tests: another run is writing into .; run again once it has ended\n");
  EXPECT_EQ(treeOf(dir.path("tests")), made);

  ProcessRun full = shell(dir, makeTests + "more", 1000);
  EXPECT_EQ(full.exitStatus, 1);
  EXPECT_EQ(full.standardError.rfind("make-tests: cannot write ", 0), 0u) << full.standardError;
  EXPECT_FALSE(fs::exists(dir.path("more")));
  for (const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
    EXPECT_EQ(entry.path().filename().string().find("partial"), std::string::npos) << entry.path();
}

}  // namespace
