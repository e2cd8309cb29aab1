// The command line of the programs that people run by hand, read as getopt_long reads one:
// options before, between or after the operands, "--" ending the options and "-" an operand; a
// long option's value after "=" or in the next argument.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

struct KnownOption {
  const char* name;  // "--count", "-h"
  bool takesValue;
};

struct ParsedArguments {
  std::vector<std::string> operands;
  // The options given, in their order, each by its name in the table and with its value.
  std::vector<std::pair<std::string, std::string>> options;
  // Reading stopped at an option not in the table, a missing value, or a value given to an
  // option that takes none.
  bool wrong = false;
  // Why, naming the option and the choices ("unknown option --cnt; the options: --count").
  std::string fault;

  bool has(const std::string& name) const;
  // The value given last; empty when none was.
  std::string value(const std::string& name) const;
};

// The program's own arguments from `first` on, read by the table. --help (or -h) and --version,
// known to every such program, are answered where they come (framework/help_and_version.h),
// ending the run.
ParsedArguments parseArguments(std::initializer_list<KnownOption> table, const char* help,
                               int first = 1);
