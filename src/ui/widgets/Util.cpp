#include "ui/widgets/Util.h"

#include <fmt/core.h>

#include "engine/platform/NumberFormat.h"

namespace ui {

// In whole numbers, so that a half always rounds up: 1005 is 1.01K. The decimal mark is the player's locale's; the
// figures have no grouping, so that is the only mark taken from it.
std::string Util::ToSimpleNumber(int n) {
  if (n < 1'000) return std::to_string(n);
  const int unit = n < 1'000'000 ? 1'000 : 1'000'000;
  const char suffix = unit == 1'000 ? 'K' : 'M';
  if (n >= 100 * unit) return fmt::format("{}{}", n / unit, suffix);
  const int decimals = n < 10 * unit ? 2 : 1;
  const int parts = decimals == 2 ? 100 : 10;
  const int step = unit / parts;
  const int rounded = (n + step / 2) / step;
  return fmt::format("{}{}{:0{}}{}", rounded / parts, engine::NumberFormat::DecimalMark(), rounded % parts, decimals,
                     suffix);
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
