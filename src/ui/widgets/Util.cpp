#include "ui/widgets/Util.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/NumberFormat.h"
#include "engine/ui/TextBlock.h"

namespace ui {
namespace {

// The player's decimal mark, unless no typeface can draw it: the labels would show a gap where ps_AF's U+066B goes.
const std::string& DrawableDecimalMark() {
  static const std::string point = ".";
  const std::string& mark = engine::NumberFormat::DecimalMark();
  engine::TextBlock block;
  block.SetText(mark, 0);
  const auto drawn = [](const engine::Typefaces::Glyph& glyph) { return glyph.Face >= 0; };
  return std::ranges::all_of(block.Glyphs(), drawn) ? mark : point;
}

}  // namespace

// In whole numbers, so that a half always rounds up: 1005 is 1.01K. The decimal mark is the player's locale's, where it
// can be drawn; the figures have no grouping, so that is the only mark taken from it.
std::string Util::ToSimpleNumber(int n) {
  if (n < 1'000) return std::to_string(n);
  const int unit = n < 1'000'000 ? 1'000 : 1'000'000;
  const char suffix = unit == 1'000 ? 'K' : 'M';
  if (n >= 100 * unit) return fmt::format("{}{}", n / unit, suffix);
  const int decimals = n < 10 * unit ? 2 : 1;
  const int parts = decimals == 2 ? 100 : 10;
  const int step = unit / parts;
  const int rounded = (n + step / 2) / step;
  return fmt::format("{}{}{:0{}}{}", rounded / parts, DrawableDecimalMark(), rounded % parts, decimals, suffix);
}

std::string Util::SecToString(int sec) {
  constexpr struct {
    int Seconds;
    char Name;
  } kUnits[] = {{86'400, 'd'}, {3'600, 'h'}, {60, 'm'}, {1, 's'}};
  for (auto unit = kUnits; unit->Seconds > 1; ++unit) {
    if (sec < unit->Seconds) continue;
    const int rest = sec % unit->Seconds / unit[1].Seconds;
    return rest > 0 ? fmt::format("{}{} {}{}", sec / unit->Seconds, unit->Name, rest, unit[1].Name)
                    : fmt::format("{}{}", sec / unit->Seconds, unit->Name);
  }
  return fmt::format("{}s", sec);
}

}  // namespace ui
