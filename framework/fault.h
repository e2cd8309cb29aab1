// Fault: what a verdict is about, as data. The Russian texts that check gives are made where a
// fault is found, as they always were; a front end that speaks another language words the same
// fault from this, and finds its place in the file from the stream, still standing where the
// fault was found.
#pragma once

#include <cstdint>

#include "framework/text.h"

enum StreamRole : std::uint8_t { RoleInput = 0, RoleOutput = 1, RoleAnswer = 2, RoleNone = 3 };

// The framework's kinds of fault; a check numbers its own from CheckFaults on.
enum FrameworkFault : std::uint8_t {
  // A comment with no other form, in `text` (a harness's own verdicts).
  CommentFault,
  // Accepted so far, but more than whitespace follows where the check stopped reading.
  ExtraOutput,
  MissingFile,
  OpenFailed,
  ReadFailed,
  ReadPastEnd,
  TokenTooLong,
  // The text ends where an integer is due.
  UnexpectedEnd,
  // `text`: the token.
  NotAnInteger,
  // numbers[0]: the value, outside the 16-bit range.
  NumberOutOfRange,
  // `text`: what could not be written, as an English message names it.
  CannotWrite,
  // `text`: the program's name and its arguments.
  WrongUsage,
  // numbers[0]: a code that is no verdict.
  InvalidCode,
  CheckFaults = 64,
};

struct Fault {
  std::uint8_t kind = CommentFault;
  // The file it was found in, RoleNone for none.
  StreamRole file = RoleNone;
  std::int32_t numbers[3] = {};
  Text text = Text();
};
