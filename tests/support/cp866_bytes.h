// Expected file bytes in code page 866, written in tests as readable UTF-8 `_cp866` literals.
#pragma once

#include <string>

#include "framework/cp866.h"

inline std::string bytesOf(const Text& text) {
  return std::string(text.data(), text.size());
}
