/*
 * Turns a FoundRecord into the text of the record and back. recordText writes comment lines, the
 * split of the kinds, then the graphs; parseRecord goes line by line, picks a form by the first
 * word and hands the rest to climbedFind or familyFind. One line it can't read refuses the whole
 * text, so a caller never gets half a record. The label functions come in pairs, one to build a
 * label and one to take it apart.
 */
#include "problem/search/found_record.h"

#include <cstdio>
#include <sstream>

#include "problem/search/searched_kinds.h"
#include "solver/searched_families.h"

namespace {

// Writer and parser share these words. After a change here, a record written with the old word has
// that line taken for a family's.
const char Climbed[] = "climbed";
const char Tuned[] = "tuned";
const char HeldOut[] = "held-out";
const char Kept[] = "kept";
const char CopiesOf[] = "copies-of-";
const char OnePiece[] = "one-piece-";

std::string hexadecimal(std::uint64_t value) {
  // Two characters for 0x, sixteen digits and the closing null make 19.
  char digits[19];
  std::snprintf(digits, sizeof digits, "0x%016llX", static_cast<unsigned long long>(value));
  return digits;
}

// The space goes before each kind, so the result can follow a number or a word directly, and an
// empty list adds nothing.
std::string kindsText(const std::vector<std::string>& kinds) {
  std::string text;
  for (const std::string& kind : kinds) text += " " + kind;
  return text;
}

// "climbed LABEL N KIND... : FROM-TO FROM-TO ...", after "climbed" (or "kept").
std::optional<ClimbedFind> climbedFind(std::istringstream& words) {
  ClimbedFind find;
  words >> find.label >> find.graph.n;
  // The size is checked before the edges are read, since their ends are checked against it.
  if (!words || find.graph.n < 1 || find.graph.n > MaxDigraphSize) return std::nullopt;
  // Without a colon this loop takes the edges for kinds as well: "L 3 k 1-2" gives the kinds k and
  // 1-2, and the line is then refused for having no edges.
  for (std::string kind; words >> kind && kind != ":";) find.kinds.push_back(kind);
  if (find.kinds.empty()) return std::nullopt;
  for (std::string edge; words >> edge;) {
    int from = 0, to = 0;
    char dash = 0;
    // A stream for each word keeps a bad edge from running into the next one. "3-7" reads as 3, a
    // dash and 7; "3--7" reads 7 as negative and falls to the range check. Vertices count from 1.
    std::istringstream pair(edge);
    pair >> from >> dash >> to;
    if (!pair || dash != '-' || from < 1 || from > find.graph.n || to < 1 || to > find.graph.n)
      return std::nullopt;
    find.graph.edges.emplace_back(from, to);
  }
  if (find.graph.edges.empty()) return std::nullopt;
  return find;
}

// "FAMILY N PERCENT SEED KIND...".
std::optional<FamilyFind> familyFind(std::istringstream& words) {
  FamilyFind find;
  words >> find.family >> find.n >> find.percent >> find.seed;
  // Lines with an unknown first word end up here too, so the family lookup is also what refuses a
  // misspelt "tuned" or "climbed".
  if (!words || searchedFamily(find.family) == nullptr || find.n < 1 || find.n > MaxDigraphSize ||
      find.percent < 0 || find.percent > 100)
    return std::nullopt;
  for (std::string kind; words >> kind;) find.kinds.push_back(kind);
  if (find.kinds.empty()) return std::nullopt;
  return find;
}

}  // namespace

std::string copiesLabel(const std::string& from) {
  return CopiesOf + from;
}

std::optional<std::string> copiedFrom(const std::string& label) {
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  if (label.rfind(CopiesOf, 0) != 0) return std::nullopt;
  // sizeof counts the closing null, hence the 1 taken off: 10 characters go, and
  // copies-of-copies-5-10-30-1 gives copies-5-10-30-1.
  return label.substr(sizeof CopiesOf - 1);
}

std::string onePieceLabel(std::uint64_t seed) {
  return OnePiece + std::to_string(seed);
}

std::optional<std::uint64_t> onePieceSeed(const std::string& label) {
  if (label.rfind(OnePiece, 0) != 0) return std::nullopt;
  std::string digits = label.substr(sizeof OnePiece - 1);
  // Nine digits at most keep std::stoull from overflowing and throwing, and the digit check
  // refuses the signs and spaces it would accept. The largest seed read is 999999999.
  if (digits.empty() || digits.size() > 9 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoull(digits);
}

std::string recordText(const FoundRecord& record, std::uint64_t climbSeed) {
  std::string text =
      "# The tests the search found (cmake --build --preset default --target found-tests):\n"
      "# one line a graph, FAMILY N PERCENT SEED and the wrong kinds that fall short of its\n"
      "# optimum on it. make-tests rebuilds each graph from solver/searched_families.\n"
      "# A line that starts with climbed is a graph the search's hill climb over edge sets\n"
      "# found for a kind no family graph rejects robustly, from the candidate its label\n"
      "# names, with the climb seed " +
      hexadecimal(climbSeed) +
      "; recorded whole, with the kinds that fall\n"
      "# short on it. A label copies-of-CANDIDATE marks two copies of a piece closed around a\n"
      "# core, from a climb over the piece's edges from CANDIDATE for " +
      ModelledKind +
      ".\n"
      "# A label one-piece-SEED marks a climb over whole graphs kept one piece above the\n"
      "# bound from SEED, steered by the search's model of " +
      WalkModelledKind +
      ".\n"
      "# Each family graph is closed around a core as solver/closed_around makes it. The\n"
      "# search ran the tuned kinds alone; the held-out ones it never saw. A line that starts\n"
      "# with kept is a graph kept whole from outside the search's steps, for kinds its own\n"
      "# graphs do not reject, carried over as it is (docs/setters.md says where each is from).\n";
  text += std::string(Tuned) + kindsText(record.tuned) + "\n";
  text += std::string(HeldOut) + kindsText(record.heldOut) + "\n";
  // Kept and climbed graphs differ only in their first word. Label L, 3 vertices, kind k and two
  // edges give "climbed L 3 k : 1-2 2-3".
  auto wholeLine = [&](const char* origin, const ClimbedFind& find) {
    text += std::string(origin) + " " + find.label + " " + std::to_string(find.graph.n) +
            kindsText(find.kinds) + " :";
    for (auto [from, to] : find.graph.edges)
      text.append(" ").append(std::to_string(from)).append("-").append(std::to_string(to));
    text += "\n";
  };
  for (const ClimbedFind& find : record.kept) wholeLine(Kept, find);
  for (const ClimbedFind& find : record.climbed) wholeLine(Climbed, find);
  for (const FamilyFind& find : record.searched)
    text += find.family + " " + std::to_string(find.n) + " " + std::to_string(find.percent) + " " +
            std::to_string(find.seed) + kindsText(find.kinds) + "\n";
  return text;
}

std::optional<FoundRecord> parseRecord(const std::string& text) {
  FoundRecord record;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // A line of nothing but spaces is not empty by this test; it goes on to familyFind and is
    // refused.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first;
    // The first word is read from a stream of its own, so that words still stands at the start:
    // familyFind needs that word as the family's name, while the other branches drop it.
    std::istringstream(line) >> first;
    if (first == Tuned || first == HeldOut) {
      std::vector<std::string>& kinds = first == Tuned ? record.tuned : record.heldOut;
      // A list that already has kinds means a second line of the same sort. This works as the mark
      // because a line without kinds is refused below.
      if (!kinds.empty()) return std::nullopt;
      words >> first;
      for (std::string kind; words >> kind;) kinds.push_back(kind);
      if (kinds.empty()) return std::nullopt;
    } else if (first == Climbed || first == Kept) {
      words >> first;
      std::optional<ClimbedFind> find = climbedFind(words);
      if (!find) return std::nullopt;
      (first == Kept ? record.kept : record.climbed).push_back(*find);
    } else {
      std::optional<FamilyFind> find = familyFind(words);
      if (!find) return std::nullopt;
      record.searched.push_back(*find);
    }
  }
  // Both halves of the split must be there, so an empty text is no record, while one without
  // graphs is.
  if (record.tuned.empty() || record.heldOut.empty()) return std::nullopt;
  return record;
}
