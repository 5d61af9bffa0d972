#include "ui/widgets/UISpeechLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/widgets/UISpeechBubble.h"

namespace ui {
namespace {

const engine::Registered<UISpeechLayout> registered{"UISpeechLayout"};

// Between the lines, which leaves the tip of an upper line's tail in sight.
constexpr float kLineGap = 4;
// How near a later line comes beside an earlier one before that starts rising over it.
constexpr float kBeside = 40;
// How far the tail of a later line reaches into the text of an earlier one before that rises all the way over it.
constexpr float kInto = 8;

// A line as the lines before it see it.
struct Placed {
  engine::Box Balloon;
  float Tip;      // of its tail
  float TextTop;  // once it is open
  float Gap;      // over the balloon, which opens and closes with it
};

Placed Place(const UISpeechBubble& line) {
  const float tip = line.GetNode()->Position().y;
  return {line.BalloonBox(), tip, tip + line.TextHeight(), kLineGap * line.GetNode()->LocalScale().y};
}

// What a later line hides of the lines behind it: its balloon and, under that, its tail.
engine::Box Covers(const Placed& line) { return {{line.Balloon.Min.x, line.Tip}, line.Balloon.Max}; }

// How far a line rises from over its speaker to stand just above the later lines that reach into its text, the lowest
// first; it starts to as one comes near beside it. One whose tail comes down into its text, as its speaker walks in
// higher up, lifts it only partly until it is kInto in: the line stays covered and folds rather than jumping up.
float RiseOver(const Placed& line, std::vector<Placed> later) {
  std::ranges::sort(later, {}, [](const Placed& other) { return other.Balloon.Min.y; });
  float rise = 0;
  for (const Placed& other : later) {
    const float apart = std::max(other.Balloon.Min.x - line.Balloon.Max.x, line.Balloon.Min.x - other.Balloon.Max.x);
    const float into = line.TextTop + rise - other.Tip;
    const float over = std::max(other.Balloon.Max.y + other.Gap - (line.Balloon.Min.y + rise), 0.0f);
    rise += std::clamp(1 - apart / kBeside, 0.0f, 1.0f) * std::clamp(into / kInto, 0.0f, 1.0f) * over;
  }
  return rise;
}

}  // namespace

void UISpeechLayout::Arrange() {
  std::vector<UISpeechBubble*> lines;
  for (const auto& child : GetNode()->Children()) {
    auto* line = child->IsActive() ? child->Get<UISpeechBubble>() : nullptr;
    if (line && line->AutoRelease() && line->Balloon && line->Text) lines.push_back(line);
  }
  std::ranges::sort(lines, std::greater{}, &UISpeechBubble::Order);

  std::vector<Placed> placed;
  for (UISpeechBubble* line : lines) {
    line->StandOverSpeaker();
    line->Rise(std::min(RiseOver(Place(*line), placed), line->Headroom()));
    const engine::Box text = line->TextBox();
    if (std::ranges::any_of(placed, [&](const Placed& later) { return !Covers(later).Intersect(text).IsEmpty(); }))
      line->Close();
    placed.push_back(Place(*line));
  }
}

}  // namespace ui
