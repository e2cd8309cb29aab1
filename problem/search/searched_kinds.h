// The wrong submissions the search tries, named here alone: the build reads this table
// (problem/search/CMakeLists.txt) for the programs it makes of each, and the search for what it
// does with them. Each is problem/submissions/wrong_answer/NAME.cpp, built as a judge builds it;
// the solver's own fast cover, path_joining, is tried beside them in the search's process.
#pragma once

struct SearchedKind {
  const char* name;
  // Built again with other seeds as well, NAME.I for the I-th, which the search tries too, so
  // that a kept graph rejects the heuristic and not one seed.
  bool reseeded;
  // The constant that holds the kind's budget, which the search cuts for the builds that screen
  // candidates and that its climbs feel their way up through.
  const char* budget;
};

// One entry a line, as the build reads it, with a word on what the submission does: the kinds
// the search is tuned against. matching, too_many_paths and malformed already fail on the
// designed tests.
inline constexpr SearchedKind SearchedKinds[] = {
    {"greedy_walks", true, "kRestarts"},  // greedy walks, many restarts
    {"local_search", true, "kMoves"},     // local search over covers, restarts
    {"exact_small", true, "kTries"},      // exact up to 20 vertices, a guess above
    {"node_budget", false, "kNodes"},     // branch and bound cut after a budget of work
};

// The kinds held out, fixed before the search ran: it never runs them, and the tests it finds
// must reject them all the same, one of each strong family: an exact search cut short, a
// reduction with an exact program after it, a local search, and a randomized kind of the first
// package.
inline constexpr const char* HeldOutKinds[] = {"memo_search", "reduce_exact", "ruin_recreate",
                                               "random_matchings"};

// The fast cover, tried on every candidate; the programs only where a grid says.
inline constexpr char FastCoverKind[] = "path_joining";
// The kind that must fall short before the others are tried, on the widest grid.
inline constexpr char GateKind[] = "greedy_walks";
// The kind the search's in-process model (cover_moves.h) stands in for.
inline constexpr char ModelledKind[] = "local_search";
// The kind the search's in-process model of greedy walks (walk_restarts.h) stands in for.
inline constexpr char WalkModelledKind[] = "greedy_walks";
// The kind without a seed, tried on relabelled copies of each kept graph for the summary.
inline constexpr char UnseededKind[] = "node_budget";
