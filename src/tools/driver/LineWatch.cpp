/*
 * Follows speech bubbles from frame to frame and counts what keeps their text from being read.
 * Watch sorts them into unfolding, up and folding with the help of the sets from the frame before,
 * then tests those that are up against the bubbles in front and against the open part of the
 * screen. Bubbles are known by their drawing order, so the sets work only while a bubble keeps its
 * own.
 */
#include "tools/driver/LineWatch.h"

#include <algorithm>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "ui/menus/UIMenuGridButtom.h"
#include "ui/widgets/UIContentProgress.h"
#include "ui/widgets/UISpeechBubble.h"
#include "ui/widgets/UITimeReduce.h"
#include "ui/widgets/UITopMenu.h"
#include "world/characters/APoint.h"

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

// The part of the canvas that the bars at the top and the tab bar at the bottom leave to the world, as they stand now.
engine::Box OpenScreen() {
  engine::Box open{{0, 0}, {engine::kCanvasWidth, engine::kCanvasHeight}};
  // The lowest bar decides: with lower edges at 1200 and 1150 the open part ends at 1150.
  const auto lowerTop = [&](const engine::Component& bar) {
    if (bar.GetNode()->IsActiveInHierarchy())
      open.Max.y = std::min(open.Max.y, engine::Rect::OnCanvas(*bar.GetNode()).Min.y);
  };
  engine::Scene::Root().ForEachInChildren<ui::UITopMenu>(engine::Inactive::Skip, lowerTop);
  engine::Scene::Root().ForEachInChildren<ui::UIContentProgress>(engine::Inactive::Skip, lowerTop);
  engine::Scene::Root().ForEachInChildren<ui::UITimeReduce>(engine::Inactive::Skip, lowerTop);
  engine::Scene::Root().ForEachInChildren<ui::UIMenuGridButtom>(
      engine::Inactive::Skip, [&](const ui::UIMenuGridButtom& bar) {
        open.Min.y = std::max(open.Min.y, engine::Rect::OnCanvas(*bar.GetNode()).Max.y);
      });
  return open;
}

bool InSight(const UISpeechBubble& line, const engine::Box& open) {
  actor::AUINode* speaker = line.Node.Get();
  // A line without its speaker is out of sight, so it can't count as hidden.
  if (!speaker) return false;
  const engine::Vec2 head = speaker->GetScreenPosition();
  const engine::Vec2 feet = speaker->GetGroundScreenPosition();
  // Sideways the head alone decides; in height, any part between head and feet is enough. With an
  // open part from 100 to 1100, a head at 1150 and feet at 1050 are in sight.
  return head.x >= open.Min.x && head.x <= open.Max.x && std::max(head.y, feet.y) > open.Min.y &&
         std::min(head.y, feet.y) < open.Max.y;
}

bool Inside(const engine::Box& part, const engine::Box& whole) {
  // Text that sticks out by 0.3 still counts as inside; by 0.6 it doesn't.
  return part.Min.x >= whole.Min.x - kOverlap && part.Max.x <= whole.Max.x + kOverlap &&
         part.Min.y >= whole.Min.y - kOverlap && part.Max.y <= whole.Max.y + kOverlap;
}

}  // namespace

void LineWatch::Watch() {
  std::vector<const UISpeechBubble*> up;
  std::set<int> unfolded, folding;
  engine::Scene::Root().ForEachInChildren<UISpeechBubble>(engine::Inactive::Skip, [&](const UISpeechBubble& bubble) {
    if (!bubble.AutoRelease() || !bubble.Text || !bubble.Balloon) return;
    const int order = bubble.Order();
    // Noted before the returns below, so a bubble counts as opened even if it never reaches full
    // height.
    opened_.insert(order);
    if (bubble.SequenceClose.IsActive()) {
      folding.insert(order);
      // Judged only in the first frame of a fold: with a CloseSec of 5, one first seen at 4.9 is
      // early and one at 5 isn't.
      if (!folding_.contains(order) && engine::Time::Real() < bubble.CloseSec) early_.insert(order);
      return;
    }
    // A bubble that has once stood at full height stays in the tests through a later squash.
    if (bubble.GetNode()->LocalScale().y < 1 && !unfolded_.contains(order)) return;
    unfolded.insert(order);
    up.push_back(&bubble);
  });
  // Both sets hold this frame's bubbles alone, so an order that is gone is forgotten.
  unfolded_ = std::move(unfolded);
  folding_ = std::move(folding);

  const auto covered = [&](const UISpeechBubble* back) {
    // The strict comparison also keeps a bubble from covering itself.
    return std::ranges::any_of(
        up, [&](const UISpeechBubble* front) { return front->Order() > back->Order() && Covers(*front, *back); });
  };
  // One covered line or several, the frame counts once.
  if (std::ranges::any_of(up, covered)) ++covered_;

  const engine::Box open = OpenScreen();
  const auto hidden = [&](const UISpeechBubble* line) {
    // Text that leaves the screen along with its speaker doesn't count, only text cut off while
    // the speaker can be seen.
    return InSight(*line, open) && !Inside(line->TextBox(), open);
  };
  if (std::ranges::any_of(up, hidden)) ++hidden_;
}

}  // namespace driver
