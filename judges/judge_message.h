// The front ends' message line is the framework's (framework/render.h). These names stay for the
// tools only, until they name the framework's own.
#pragma once

#include "framework/delivery.h"
#include "framework/render.h"

using JudgeMessage = MessageLine;

inline JudgeMessage judgeMessage(const VerdictReport& report, MessageCharacters characters) {
  return messageLine(report, characters);
}
