/*
 * Looks at the speech bubbles once a frame and counts the frame when the text of one lies under an
 * image of another with a higher drawing order. The set of unfolded orders carries over from one
 * frame to the next.
 */
#include "tools/driver/CoveredLines.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "ui/widgets/UISpeechBubble.h"

namespace driver {
namespace {

using ui::UISpeechBubble;

// Less than this is two edges that touch.
constexpr float kOverlap = 0.5f;

bool Covers(const UISpeechBubble& front, const UISpeechBubble& back) {
  const engine::Box text = back.TextBox();
  bool covers = false;
  front.GetNode()->ForEachInChildren<engine::Image>(engine::Inactive::Skip, [&](const engine::Image& image) {
    const engine::Vec2 shared = engine::Rect::OnCanvas(*image.GetNode()).Intersect(text).Size();
    covers = covers || (shared.x > kOverlap && shared.y > kOverlap);
  });
  return covers;
}

}  // namespace

void CoveredLines::Watch() {
  std::vector<const UISpeechBubble*> up;
  std::set<int> unfolded;
  engine::Scene::Root().ForEachInChildren<UISpeechBubble>(engine::Inactive::Skip, [&](const UISpeechBubble& bubble) {
    if (!bubble.AutoRelease() || !bubble.Text || !bubble.Balloon || bubble.SequenceClose.IsActive()) return;
    const int order = bubble.Order();
    // Below full height a bubble counts only if it stood at full height before, so a later squash
    // doesn't drop it.
    if (bubble.GetNode()->LocalScale().y < 1 && !unfolded_.contains(order)) return;
    unfolded.insert(order);
    up.push_back(&bubble);
  });
  // Replaced, not added to, so that bubbles that are gone or closing are forgotten.
  unfolded_ = std::move(unfolded);

  const auto hidden = [&](const UISpeechBubble* back) {
    return std::ranges::any_of(
        up, [&](const UISpeechBubble* front) { return front->Order() > back->Order() && Covers(*front, *back); });
  };
  if (std::ranges::any_of(up, hidden)) ++frames_;
}

}  // namespace driver
