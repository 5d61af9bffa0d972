/*
 * Moves Content up by a clamped offset. Drags shift it directly and feed the glide, which goes on
 * moving it in OnFrame after the release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

const Registered<ScrollView> registered{"ScrollView"};

constexpr float kFriction = 4;
constexpr float kUnitsPerNotch = 140;

}  // namespace

void ScrollView::Describe(Fields& f) { f("Content", Content); }

float ScrollView::Range() const {
  return Content ? std::max(Rect::Of(Content).Size().y - Rect::Of(GetNode()).Size().y, 0.0f) : 0;
}

void ScrollView::ScrollTo(float offset) {
  if (!Content) return;
  offset_ = std::clamp(offset, 0.0f, Range());
  // Hitting an end kills the glide, which would otherwise keep pushing against it.
  if (offset_ != offset) glide_.Speed = 0;
  Content->SetLocalPosition({Content->LocalPosition().x, offset_, 0});
}

void ScrollView::OnEnable() {
  glide_ = {};
  ScrollTo(0);
}

void ScrollView::OnFrame() {
  if (glide_.IsHeld()) return glide_.Sample();
  const float lost = glide_.Speed * Glide::Share(kFriction);
  glide_.Speed -= lost;
  ScrollTo(offset_ + lost / kFriction);
}

void ScrollView::OnDrag(const Pointer& pointer) {
  glide_.Drag(pointer.Delta.y);
  ScrollTo(offset_ + pointer.Delta.y);
}

// Friction lets a speed travel a quarter of itself in all, so one notch adds 560 and moves 140.
void ScrollView::OnWheel(Vec2 notches) { glide_.Speed -= notches.y * kUnitsPerNotch * kFriction; }

}  // namespace engine
