// Through the framework's one rendering of texts.
#include "host/shown.h"

#include "framework/render.h"
#include "framework/text.h"

std::string shown(const std::filesystem::path& name) {
  MessageLine piece = messagePiece(Text::fromName(name.c_str()));
  return std::string(piece.bytes, piece.size);
}
