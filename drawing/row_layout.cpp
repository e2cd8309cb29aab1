#include "drawing/row_layout.h"

#include <algorithm>

namespace {

constexpr int Margin = (PictureWidth - (SlotsPerRow - 1) * SlotStep) / 2;
constexpr int FirstRow = 44;
// Room for the label over the row of vertices on no path, above the loops drawn on them.
constexpr int OffPathLabelHeight = 32;

// Fills slots row by row; a long path goes on in the next row the other way, as a snake does.
class Slots {
 public:
  // Leaves a free slot after the numbers of the row, or starts the next row when `length`
  // slots would not fit after it, or the row is read right to left.
  void startPath(int length) {
    if (used_ == 0) return;
    if (!backwards_ && used_ + 1 + length <= SlotsPerRow) {
      ++used_;
      return;
    }
    nextRow();
  }
  Point take(bool continuing) {
    if (used_ == SlotsPerRow) {
      bool wasBackwards = backwards_;
      nextRow();
      backwards_ = continuing && !wasBackwards;
    }
    int slot = backwards_ ? SlotsPerRow - 1 - used_ : used_;
    ++used_;
    return {Margin + slot * SlotStep, FirstRow + row_ * RowStep};
  }
  void nextRow() {
    ++row_;
    used_ = 0;
    backwards_ = false;
  }
  // The first row not yet used.
  int freeRow() const { return used_ == 0 ? row_ : row_ + 1; }

 private:
  int row_ = 0;
  int used_ = 0;
  bool backwards_ = false;
};

}  // namespace

RowLayout layOut(const Digraph& graph, const Paths& paths, std::optional<PathPlace> extraAt) {
  RowLayout layout;
  std::vector<bool> placed(graph.size, false);
  layout.vertexPlace.resize(graph.size);
  Slots slots;
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const std::vector<int>& path = paths[p];
    bool extraHere = extraAt && extraAt->path == p;
    slots.startPath(static_cast<int>(path.size()) + extraHere);
    std::vector<Point>& places = layout.onPaths.emplace_back();
    for (std::size_t i = 0; i <= path.size(); ++i) {
      if (extraHere && extraAt->place == i) layout.extra = slots.take(i > 0);
      if (i == path.size()) break;
      places.push_back(slots.take(i > 0 || (extraHere && extraAt->place == 0)));
      int v = path[i];
      if (v >= 0 && v < graph.size && !placed[v]) {
        placed[v] = true;
        layout.vertexPlace[v] = places.back();
      }
    }
  }
  for (int v = 0; v < graph.size; ++v)
    if (!placed[v]) layout.offPath.push_back(v);
  // Under a label of their own, below the paths; at the top for a graph drawn without paths.
  int row = slots.freeRow();
  int top = FirstRow + row * RowStep + (paths.empty() ? 0 : OffPathLabelHeight);
  layout.offPathLabel = {Margin - VertexRadius, top - VertexRadius - 24};
  for (std::size_t k = 0; k < layout.offPath.size(); ++k) {
    int slot = static_cast<int>(k) % SlotsPerRow;
    int offRow = static_cast<int>(k) / SlotsPerRow;
    layout.vertexPlace[layout.offPath[k]] = {Margin + slot * SlotStep, top + offRow * RowStep};
  }
  int rows = (static_cast<int>(layout.offPath.size()) + SlotsPerRow - 1) / SlotsPerRow;
  int lastRowY =
      layout.offPath.empty() ? FirstRow + (row - 1) * RowStep : top + (rows - 1) * RowStep;
  layout.bottom = std::max(lastRowY + VertexRadius, 0) + 24;
  int rightmost = Margin;
  for (const std::vector<Point>& places : layout.onPaths)
    for (Point place : places) rightmost = std::max(rightmost, place.x);
  if (extraAt) rightmost = std::max(rightmost, layout.extra.x);
  for (int v : layout.offPath) rightmost = std::max(rightmost, layout.vertexPlace[v].x);
  layout.right = rightmost + Margin;
  return layout;
}
