/*
 * Walks the arguments once, making each an operand or an option looked up in the caller's table,
 * and stops at the first it cannot accept. The result then holds the fault beside whatever was
 * read before it, so `wrong` must be tested before the rest is used. The lookups search the
 * recorded pairs afterwards.
 */
#include "framework/arguments.h"

#include "framework/help_and_version.h"
#include "platform/platform.h"

bool ParsedArguments::has(const std::string& name) const {
  for (const auto& option : options)
    if (option.first == name) return true;
  return false;
}

// Also empty for "--count=" and for an option that takes no value; has() tells these from an
// absent one.
std::string ParsedArguments::value(const std::string& name) const {
  std::string last;
  for (const auto& option : options)
    if (option.first == name) last = option.second;
  return last;
}

namespace {

std::string optionNames(std::initializer_list<KnownOption> table) {
  std::string names;
  for (const KnownOption& option : table) names += std::string(option.name) + ", ";
  return names + "--help, --version";
}

}  // namespace

ParsedArguments parseArguments(std::initializer_list<KnownOption> table, const char* help,
                               int first) {
  ParsedArguments parsed;
  int count = platform::argumentCount();
  bool optionsEnded = false;
  for (int i = first; i <= count; ++i) {
    std::string argument = platform::argument(i);
    // An empty argument is an operand too, and so is a second "--".
    if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
      parsed.operands.push_back(argument);
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Only the first "=" splits: "--count=a=b" gives "--count" and "a=b". With npos the whole
    // argument is the name.
    std::size_t equals = argument.rfind("--", 0) == 0 ? argument.find('=') : std::string::npos;
    std::string name = argument.substr(0, equals);
    if (equals == std::string::npos && (name == "--help" || name == "-h")) showHelp(help);
    if (equals == std::string::npos && name == "--version") showVersion();
    const KnownOption* option = nullptr;
    for (const KnownOption& candidate : table)
      if (name == candidate.name) option = &candidate;
    if (option == nullptr) {
      parsed.wrong = true;
      parsed.fault = "unknown option " + name + "; the options: " + optionNames(table);
      return parsed;
    }
    if (!option->takesValue && equals != std::string::npos) {
      parsed.wrong = true;
      parsed.fault = name + " takes no value";
      return parsed;
    }
    // Only the last argument lacks a successor; any other takes the next one whatever it looks
    // like, so "--count --help" reads "--help" as the value.
    if (option->takesValue && equals == std::string::npos && i == count) {
      parsed.wrong = true;
      parsed.fault = name + " needs a value";
      return parsed;
    }
    std::string value;
    if (equals != std::string::npos)
      value = argument.substr(equals + 1);
    else if (option->takesValue)
      value = platform::argument(++i);
    parsed.options.emplace_back(name, value);
  }
  return parsed;
}
