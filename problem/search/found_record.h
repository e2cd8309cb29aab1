// The record of the tests the search found, problem/found_tests.txt, which make-tests rebuilds
// them from: a comment, then one line a graph. A graph a hill climb found is recorded whole,
// "climbed LABEL N KIND... : FROM-TO ...", LABEL the candidate it climbed from,
// copies-of-CANDIDATE for two copies of a piece that a climb over the piece found, or
// one-piece-SEED for a climb over whole graphs kept one piece from SEED; a family's
// graph by what makes it again, "FAMILY N PERCENT SEED KIND...". KIND... are the wrong kinds that
// fall short of the optimum on it. The search writes the climbed graphs first. Before them, the
// split of the wrong kinds, fixed before the search ran: "tuned KIND..." for those it searched
// against, "held-out KIND..." for those it never ran, which the finished tests must reject all
// the same. A line "kept LABEL N KIND... : FROM-TO ..." is a graph kept whole from outside this
// search's steps (an earlier search, a climb run apart), for kinds its own graphs do not reject:
// the search carries such lines over as they are from the record it replaces, a setter removes
// one when it is no longer needed, and make-tests writes them first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "solver/edge_list.h"

struct ClimbedFind {
  std::string label;
  EdgeList graph;
  std::vector<std::string> kinds;
};

struct FamilyFind {
  std::string family;
  int n = 0, percent = 0;
  std::uint64_t seed = 0;
  std::vector<std::string> kinds;
};

struct FoundRecord {
  std::vector<std::string> tuned, heldOut;
  std::vector<ClimbedFind> kept;
  std::vector<ClimbedFind> climbed;
  std::vector<FamilyFind> searched;
};

// The label of two copies of a piece climbed from the candidate `from`.
std::string copiesLabel(const std::string& from);
// The candidate such a label names, or nothing for a label of a climb over a whole graph.
std::optional<std::string> copiedFrom(const std::string& label);

// The label of a graph a climb over whole graphs of one piece (one_piece_climb.h) found from
// `seed`, and the seed such a label names.
std::string onePieceLabel(std::uint64_t seed);
std::optional<std::uint64_t> onePieceSeed(const std::string& label);

// The record's text, its comment naming the climb seed.
std::string recordText(const FoundRecord& record, std::uint64_t climbSeed);

// Nothing when a line is not of these forms, the split is not given once each, names no searched
// family, or a vertex or a value out of range; '#' starts a comment line.
std::optional<FoundRecord> parseRecord(const std::string& text);
