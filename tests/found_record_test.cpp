// The record of the found tests: what the search writes, make-tests reads back as it was.
#include "problem/search/found_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "problem/search/searched_kinds.h"
#include "tests/support/run_process.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::string committedRecord() {
  std::ifstream file(FOUND_TESTS_FILE, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(FoundRecord, ARecordWrittenReadsBackAsItWas) {
  FoundRecord record;
  record.tuned = {"greedy_walks", "node_budget"};
  record.heldOut = {"memo_search"};
  record.climbed.push_back({"copies-6-25-50-4", EdgeList{3, {{1, 2}, {3, 1}}}, {"node_budget"}});
  record.climbed.push_back({copiesLabel("small-random-12-25-260"),
                            EdgeList{2, {{2, 1}}},
                            {"path_joining", "local_search"}});
  record.climbed.push_back({onePieceLabel(12), EdgeList{2, {{1, 2}}}, {"greedy_walks"}});
  record.searched.push_back({"small-random", 8, 35, 180, {"random_matchings", "exact_small"}});
  record.searched.push_back({"copies-8", 24, 40, 763, {"greedy_walks"}});
  std::string text = recordText(record, 0x2545F4914F6CDD1Du);
  std::optional<FoundRecord> read = parseRecord(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(recordText(*read, 0x2545F4914F6CDD1Du), text);
  EXPECT_EQ(read->tuned, record.tuned);
  EXPECT_EQ(read->heldOut, record.heldOut);
  ASSERT_EQ(read->climbed.size(), 3u);
  EXPECT_EQ(read->climbed[0].graph.n, 3);
  EXPECT_EQ(read->climbed[0].graph.edges, record.climbed[0].graph.edges);
  EXPECT_EQ(read->climbed[1].kinds, record.climbed[1].kinds);
  EXPECT_EQ(copiedFrom(read->climbed[1].label), "small-random-12-25-260");
  EXPECT_EQ(copiedFrom(read->climbed[0].label), std::nullopt);
  EXPECT_EQ(onePieceSeed(read->climbed[2].label), 12u);
  EXPECT_EQ(copiedFrom(read->climbed[2].label), std::nullopt);
  for (const ClimbedFind& find : {read->climbed[0], read->climbed[1]})
    EXPECT_EQ(onePieceSeed(find.label), std::nullopt) << find.label;
  ASSERT_EQ(read->searched.size(), 2u);
  const FamilyFind& second = read->searched[1];
  EXPECT_EQ(second.family + " " + std::to_string(second.n) + " " + std::to_string(second.percent) +
                " " + std::to_string(second.seed),
            "copies-8 24 40 763");
  EXPECT_EQ(second.kinds, record.searched[1].kinds);
}

// The committed record is byte for byte what the writer makes of what the reader finds in it.
TEST(FoundRecord, TheCommittedRecordIsTheWritersOwn) {
  std::string text = committedRecord();
  std::size_t seed = text.find("climb seed 0x");
  ASSERT_NE(seed, std::string::npos);
  std::optional<FoundRecord> record = parseRecord(text);
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->climbed.empty() && record->searched.empty());
  EXPECT_EQ(recordText(*record, std::stoull(text.substr(seed + 11), nullptr, 16)), text);
  // The split is the one the search's table fixes, and no kind is on both sides.
  std::vector<std::string> tuned, heldOut(std::begin(HeldOutKinds), std::end(HeldOutKinds));
  for (const SearchedKind& kind : SearchedKinds) tuned.push_back(kind.name);
  EXPECT_EQ(record->tuned, tuned);
  EXPECT_EQ(record->heldOut, heldOut);
  for (const std::string& kind : record->heldOut)
    EXPECT_EQ(std::count(tuned.begin(), tuned.end(), kind), 0) << kind;
}

TEST(FoundRecord, ALineOfNeitherFormIsRefused) {
  const char* const lines[] = {
      "no-such-family 8 35 180 exact_small\n",           // a family the search has not
      "small-random 8 35 180\n",                         // no kind
      "small-random 26 35 180 exact_small\n",            // more vertices than a test has
      "small-random 8 101 180 exact_small\n",            // a chance over 100%
      "climbed copies-6-25-50-4 3 node_budget :\n",      // no edge
      "climbed copies-6-25-50-4 3 node_budget : 1-4\n",  // a vertex beyond n
      "climbed copies-6-25-50-4 3 : 1-2\n",              // no kind
      "tuned exact_small\n",                             // the split a second time
      "held-out\n",                                      // a side of it with no kind
  };
  const std::string split = "tuned node_budget\nheld-out memo_search\n";
  ASSERT_TRUE(parseRecord(split));
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(parseRecord("# a comment\n" + split + line));
  }
  // A record without the split.
  EXPECT_FALSE(parseRecord("small-random 8 35 180 exact_small\n"));
  EXPECT_FALSE(parseRecord("tuned node_budget\nsmall-random 8 35 180 exact_small\n"));
}

// A search that cannot write its record (here a file-size limit stands for a full disk) leaves
// the old record whole, no sibling of it and no temporary folder, and says so once.
TEST(FoundRecord, AFailedWriteLeavesTheOldRecord) {
  TempDir dir;
  const std::string oldRecord = "# the old record\ntuned local_search\nheld-out memo_search\n";
  dir.write("record", oldRecord);
  fs::create_directories(dir.path("tmp"));
  RunOptions options;
  options.workingDirectory = dir.path();
  options.environment = {"PATH=/usr/bin:/bin", "TMPDIR=" + dir.path("tmp")};
  options.fileSizeLimit = 100;
  ProcessRun run = runProcess(SEARCH_TESTS_PROGRAM,
                              {"search-tests", "--trial", "2", "40", "record", LOCAL_SEARCH_CUT,
                               "--climb", LOCAL_SEARCH_CUT},
                              options);
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_EQ(run.standardError, "search-tests: cannot write record: File too large\n");
  EXPECT_EQ(dir.read("record"), oldRecord);
  std::set<std::string> left;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir.path()))
    left.insert(fs::relative(entry.path(), dir.path()).string());
  EXPECT_EQ(left, (std::set<std::string>{"record", "tmp"}));
}
