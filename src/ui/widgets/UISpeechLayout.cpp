#include "ui/widgets/UISpeechLayout.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "ui/widgets/UISpeechBubble.h"

namespace ui {
namespace {

const engine::Registered<UISpeechLayout> registered{"UISpeechLayout"};

// Between the lines, which leaves the tip of an upper line's tail in sight.
constexpr float kLineGap = 4;
// How near a line under another comes beside it before that starts rising over it.
constexpr float kBeside = 40;
// How far the tail of a line under another reaches into that one's text before it rises all the way over.
constexpr float kInto = 24;

// A line as the lines over it see it.
struct Placed {
  engine::Box Balloon;
  float Tip;      // of its tail
  float TextTop;  // once it is open
  float Gap;      // over the balloon, which opens and closes with it
};

// The overshoot of a line's opening punch is left out, or the lines over it would bob with it. It mostly stays in
// their margins.
Placed Place(const UISpeechBubble& line) {
  const float tip = line.GetNode()->Position().y;
  const float scale = line.GetNode()->LocalScale().y;
  engine::Box balloon = line.BalloonBox();
  if (scale > 1) {
    balloon.Min.y = tip + (balloon.Min.y - tip) / scale;
    balloon.Max.y = tip + (balloon.Max.y - tip) / scale;
  }
  return {balloon, tip, tip + line.TextHeight(), kLineGap * std::min(scale, 1.0f)};
}

// What a line hides of the lines behind it: its balloon and, under that, its tail.
engine::Box Covers(const UISpeechBubble& line) {
  const engine::Box balloon = line.BalloonBox();
  return {{balloon.Min.x, line.GetNode()->Position().y}, balloon.Max};
}

// How far a line rises from over its speaker to stand just above the lines under it that reach into its text, the
// lowest first; it starts to as one comes near beside it. One whose tail only just comes into its text, as their
// speakers meet, lifts it only partly until it is kInto in: the two overlap and the one behind folds, where this one
// would otherwise jump.
float RiseOver(const Placed& line, std::vector<Placed> under) {
  std::ranges::sort(under, {}, [](const Placed& other) { return other.Balloon.Min.y; });
  float rise = 0;
  for (const Placed& other : under) {
    const float apart = std::max(other.Balloon.Min.x - line.Balloon.Max.x, line.Balloon.Min.x - other.Balloon.Max.x);
    const float into = line.TextTop + rise - other.Tip;
    const float over = std::max(other.Balloon.Max.y + other.Gap - (line.Balloon.Min.y + rise), 0.0f);
    rise += std::clamp(1 - apart / kBeside, 0.0f, 1.0f) * std::clamp(into / kInto, 0.0f, 1.0f) * over;
  }
  return rise;
}

bool IsUp(const UISpeechBubble* line) { return line && line->GetNode()->IsActive(); }

}  // namespace

void UISpeechLayout::Arrange() {
  std::erase_if(lines_, [](const auto& line) { return !IsUp(line); });
  for (UISpeechBubble* line : lines_) line->StandOverSpeaker();
  TakeNewLines();

  std::vector<Placed> placed;
  for (UISpeechBubble* line : lines_) {
    line->Rise(std::min(RiseOver(Place(*line), placed), line->Headroom()));
    placed.push_back(Place(*line));
  }
  for (UISpeechBubble* behind : lines_) {
    const engine::Box text = behind->TextBox();
    const auto covers = [&](const UISpeechBubble* line) {
      return line->Order() > behind->Order() && !Covers(*line).Intersect(text).IsEmpty();
    };
    if (std::ranges::any_of(lines_, covers)) behind->Close();
  }
}

// A new line goes in under the first line of a speaker who stands as high as its own or higher.
void UISpeechLayout::TakeNewLines() {
  std::vector<UISpeechBubble*> fresh;
  for (const auto& child : GetNode()->Children()) {
    auto* line = child->IsActive() ? child->Get<UISpeechBubble>() : nullptr;
    if (line && line->AutoRelease() && line->Balloon && line->Text &&
        std::ranges::find(lines_, line, &engine::Lease<UISpeechBubble>::Get) == lines_.end())
      fresh.push_back(line);
  }
  std::ranges::sort(fresh, {}, &UISpeechBubble::Order);
  for (UISpeechBubble* line : fresh) {
    line->StandOverSpeaker();
    const float tip = line->GetNode()->Position().y;
    const auto higher = std::ranges::find_if(
        lines_, [&](const engine::Lease<UISpeechBubble>& other) { return other->GetNode()->Position().y >= tip; });
    lines_.insert(higher, line);
  }
}

}  // namespace ui
