#include "ui/widgets/UISpeechLayout.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "ui/widgets/UISpeechBubble.h"

namespace ui {
namespace {

const engine::Registered<UISpeechLayout> registered{"UISpeechLayout"};

// How often the stack is placed again after lines have sunk to make room: enough for a few lines over one another.
constexpr int kStackRounds = 4;
// Between the lines, which leaves the tip of an upper line's tail in sight.
constexpr float kLineGap = 4;
// How near a line under another comes beside it before that starts rising over it.
constexpr float kBeside = 40;

// A line as the lines over it see it.
struct Placed {
  engine::Box Balloon;
  float Gap;  // over the balloon, which opens and closes with it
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
  return {balloon, kLineGap * std::min(scale, 1.0f)};
}

// From 0, where two lines stand kBeside or more apart side by side, to 1, where one stands over the other.
float Nearness(const Placed& line, const Placed& other) {
  const float apart = std::max(other.Balloon.Min.x - line.Balloon.Max.x, line.Balloon.Min.x - other.Balloon.Max.x);
  return std::clamp(1 - apart / kBeside, 0.0f, 1.0f);
}

// What a line hides of the lines behind it: its balloon and, under that, its tail.
engine::Box Covers(const UISpeechBubble& line) {
  const engine::Box balloon = line.BalloonBox();
  return {{balloon.Min.x, line.GetNode()->Position().y}, balloon.Max};
}

// How far a line rises from over its speaker to stand just above the lines under it that come up to it, the lowest
// first; it starts to as one comes near beside it.
float RiseOver(const Placed& line, std::vector<Placed> under) {
  std::ranges::sort(under, {}, [](const Placed& other) { return other.Balloon.Min.y; });
  float rise = 0;
  for (const Placed& other : under) {
    const float over = std::max(other.Balloon.Max.y + other.Gap - (line.Balloon.Min.y + rise), 0.0f);
    rise += Nearness(line, other) * over;
  }
  return rise;
}

bool IsUp(const UISpeechBubble* line) { return line && line->GetNode()->IsActive(); }

}  // namespace

void UISpeechLayout::Arrange() {
  std::erase_if(lines_, [](const auto& line) { return !IsUp(line); });
  for (UISpeechBubble* line : lines_) line->StandOverSpeaker();
  Reorder();
  TakeNewLines();
  Stack();
  for (UISpeechBubble* behind : lines_) {
    const engine::Box text = behind->TextBox();
    const auto covers = [&](const UISpeechBubble* line) {
      return line->Order() > behind->Order() && !Covers(*line).Intersect(text).IsEmpty();
    };
    if (std::ranges::any_of(lines_, covers)) behind->Fold();
  }
}

// Each line rises over the lines under it as far as the bars let it. Where they stop it short, the lines under it that
// it would rise over sink to make up the rest, each no lower than its speaker's feet, and the stack is placed again.
void UISpeechLayout::Stack() {
  std::vector<engine::Vec3> rest;
  for (const UISpeechBubble* line : lines_) rest.push_back(line->GetNode()->Position());
  std::vector<float> sink(lines_.size(), 0);
  for (int round = 0; round < kStackRounds; ++round) {
    bool stopped = false;
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      UISpeechBubble& line = *lines_[i];
      line.GetNode()->SetPosition(rest[i] - engine::Vec3(0, sink[i], 0));
      const Placed here = Place(line);
      const float rise = RiseOver(here, placed), room = line.Headroom();
      line.Rise(std::min(rise, room));
      for (std::size_t j = 0; j < i && rise > room; ++j) {
        const float deeper = std::min(sink[j] + (rise - room) * Nearness(here, placed[j]), lines_[j]->Footroom());
        stopped = stopped || deeper > sink[j];
        sink[j] = std::max(sink[j], deeper);
      }
      placed.push_back(Place(line));
    }
    if (!stopped) return;
  }
}

// Speakers move, and a line may come to stand lower than one that it was placed under. Where the two are clear of each
// other side by side, neither rises over the other, so they change places in the stack without a jump. Beside each
// other they keep their order, and the upper one stays over the other however their speakers walk.
void UISpeechLayout::Reorder() {
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t upper = 1; upper < lines_.size(); ++upper) {
      const UISpeechBubble &above = *lines_[upper], &below = *lines_[upper - 1];
      if (above.SpeakerHeight() >= below.SpeakerHeight() || Nearness(Place(above), Place(below)) > 0) continue;
      std::swap(lines_[upper], lines_[upper - 1]);
      changed = true;
    }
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
    const auto higher = std::ranges::find_if(lines_, [&](const engine::Lease<UISpeechBubble>& other) {
      return other->SpeakerHeight() >= line->SpeakerHeight();
    });
    lines_.insert(higher, line);
  }
}

}  // namespace ui
