/*
 * Groups a node's children into lines and places them, by one shared walk: LineFrom finds where a
 * line ends and how big it is, BlockSize adds the lines up, and Measure and Arrange both build on
 * that. Measure may write the node's own Rect size, which Arrange then reads as its room, so
 * Measure has to come first. Y grows upwards, so Arrange starts at the block's top and works down.
 */
#include "engine/ui/Layout.h"

#include <climits>

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<Layout> registered{"Layout"};

const Rect* PlacedRect(const Node& child) { return child.IsActive() ? child.Get<Rect>() : nullptr; }

}  // namespace

EnumTable EnumNames(Flow) {
  static constexpr EnumEntry kNames[] = {{Flow::Row, "Row"}, {Flow::Column, "Column"}, {Flow::Grid, "Grid"}};
  return kNames;
}

void Layout::Describe(Fields& f) {
  f("Flow", Flow);
  f("Columns", Columns);
  f("Spacing", Spacing);
  f("Padding", Padding);
  f("Align", Align);
  f("Fit", Fit);
}

void Layout::OnEnable() {
  Measure();
  Arrange();
}

Layout::Line Layout::LineFrom(size_t first) const {
  const int most = Flow == Flow::Row ? INT_MAX : Flow == Flow::Column ? 1 : std::max(Columns, 1);
  const auto& children = GetNode()->Children();
  Line line{first, {}};
  // Skipped children move End on without using up a place, so a column's line ends right after its
  // one placed child, and skipped ones at the tail form a last line of no size.
  for (int count = 0; line.End < children.size() && count < most; ++line.End) {
    const Rect* rect = PlacedRect(*children[line.End]);
    if (!rect) continue;
    const Vec2 size = rect->Local().Size();
    line.Size = {line.Size.x + size.x + (count++ > 0 ? Spacing.x : 0), std::max(line.Size.y, size.y)};
  }
  return line;
}

Vec2 Layout::BlockSize() const {
  Vec2 block;
  for (Line line{0, {}}; line.End < GetNode()->Children().size();) {
    line = LineFrom(line.End);
    if (line.Size.y > 0)
      block = {std::max(block.x, line.Size.x), block.y + line.Size.y + (block.y > 0 ? Spacing.y : 0)};
  }
  return block;
}

void Layout::Measure() {
  if (Rect* rect = GetNode()->Get<Rect>(); rect && Fit) rect->Size = BlockSize() + Padding.Total();
}

void Layout::Arrange() {
  const auto& children = GetNode()->Children();
  const Box room = Padding.Inside(Rect::Of(GetNode()));
  const Vec2 align = FractionOf(Align);
  const Vec2 block = BlockSize();
  // In a room from 0 to 100, a block 40 high with an align fraction of 0.5 gets its top at 70 and
  // so fills 30 to 70.
  float top = room.Min.y + (room.Size().y - block.y) * align.y + block.y;
  for (size_t index = 0; index < children.size();) {
    const Line line = LineFrom(index);
    // A grid's short last row keeps to the columns above it.
    float left = room.Min.x + (room.Size().x - (Flow == Flow::Grid ? block.x : line.Size.x)) * align.x;
    for (; index < line.End; ++index) {
      const Rect* rect = PlacedRect(*children[index]);
      if (!rect) continue;
      const Box box = rect->Local();
      // Subtracting box.Min turns the place of the lower left corner into that of the pivot.
      Vec2 place = Vec2(left, top - line.Size.y + (line.Size.y - box.Size().y) * align.y) - box.Min;
      if (StretchesX(rect->Anchor)) place.x = rect->AnchorPoint().x;
      if (StretchesY(rect->Anchor)) place.y = rect->AnchorPoint().y;
      children[index]->SetAnchorOffset(place);
      left += box.Size().x + Spacing.x;
    }
    if (line.Size.y > 0) top -= line.Size.y + Spacing.y;
  }
}

}  // namespace engine
