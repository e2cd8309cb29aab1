/*
 * Builds the maker's messages and ends the run on a fault. Paths registered as unfinished stay in
 * one list for the whole process, and `fail` empties them from the disk before it reports.
 */
#include "problem/maker/maker_message.h"

#include <vector>

#include "framework/render.h"
#include "framework/started_name.h"
#include "platform/platform.h"

std::string shown(const std::filesystem::path& name) {
  MessageLine piece = messagePiece(Text::fromName(name.c_str()));
  return std::string(piece.bytes, piece.size);
}

namespace {

std::vector<std::filesystem::path> madeByThisRun;

}  // namespace

void removeOnFailure(const std::filesystem::path& path) {
  madeByThisRun.push_back(path);
}

void keepAfterFailure(const std::filesystem::path& path) {
  std::erase(madeByThisRun, path);
}

void fail(const std::string& what) {
  std::error_code ignored;
  // Removal errors go into `ignored` and are dropped, so that a leftover that cannot be removed
  // does not hide the fault being reported.
  for (const std::filesystem::path& path : madeByThisRun)
    std::filesystem::remove_all(path, ignored);
  std::string line = startedName() + ": " + what + "\n";
  platform::writeStandardError(line.data(), line.size());
  platform::endProcess(1);
}

void writeOutputLine(const std::string& line) {
  std::string text = line + "\n";
  if (!platform::writeStandardOutput(text.data(), text.size()))
    fail("<standard output>: cannot write");
}

void failOn(const std::filesystem::filesystem_error& error) {
  // `fail` does not return, so the lines below run only when there is a first path to name.
  if (error.path1().empty()) fail(error.code().message());
  std::string names = shown(error.path1());
  if (!error.path2().empty()) names += ", " + shown(error.path2());
  fail("cannot use " + names + ": " + error.code().message());
}
