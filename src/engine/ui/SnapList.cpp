/*
 * Keeps two places: centered_, the chosen panel, and position_, where the row is now, as a
 * fractional panel index. Drags move position_ directly; releases, taps and the wheel go through
 * Choose; and OnFrame draws position_ towards centered_ while no finger holds the row. Arrange
 * alone turns position_ into panel positions and scales, so a change shows after its next run.
 */
#include "engine/ui/SnapList.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<SnapList> registered{"SnapList"};

constexpr float kSnapRate = 14;
// A swipe lands where its speed would carry it in this time.
constexpr float kCarrySeconds = 0.12f;
// How far, in panels, the row can be pulled past its ends.
constexpr float kOverpull = 0.4f;

}  // namespace

void SnapList::Describe(Fields& f) {
  f("Content", Content);
  f("Pitch", Pitch);
  f("SideScale", SideScale);
}

int SnapList::Count() const {
  return Content ? static_cast<int>(std::ranges::count_if(Content->Children(), &Node::IsActive)) : 0;
}

int SnapList::Nearest(float position) const {
  // The limit is applied before the cast, so huge values land on the last panel; negatives,
  // not-a-number and an empty list give 0.
  return position > 0 ? static_cast<int>(std::min(std::round(position), std::max(Count() - 1.0f, 0.0f))) : 0;
}

void SnapList::GoToPanel(int index) {
  centered_ = Nearest(static_cast<float>(index));
  position_ = static_cast<float>(centered_);
  Arrange();
}

void SnapList::Choose(float position) {
  const int index = Nearest(position);
  if (std::exchange(centered_, index) != index) OnPanelCentered(index);
}

void SnapList::OnFrame() {
  if (glide_.IsHeld())
    glide_.Sample();
  else
    position_ += (static_cast<float>(centered_) - position_) * Glide::Share(kSnapRate);
}

void SnapList::Arrange() {
  if (!Content) return;
  float away = -position_;
  for (const auto& panel : Content->Children()) {
    if (!panel->IsActive()) continue;
    panel->SetLocalPosition({away * Pitch, 0, 0});
    panel->SetLocalScale(Vec3(std::lerp(1.0f, SideScale, std::min(std::abs(away), 1.0f))));
    away += 1;
  }
}

void SnapList::OnDrag(const Pointer& pointer) {
  if (Pitch <= 0) return;
  dragged_ = true;
  glide_.Drag(-pointer.Delta.x / Pitch);
  position_ = std::clamp(position_ - pointer.Delta.x / Pitch, -kOverpull, std::max(Count() - 1, 0) + kOverpull);
}

void SnapList::OnPointerUp(const Pointer&) {
  glide_.Release();
  // Without a drag the choice is left to OnPointerClick. At position 0.4 with a speed of 2 panels
  // a second this looks at 0.64 and picks panel 1.
  if (std::exchange(dragged_, false)) Choose(position_ + glide_.Speed * kCarrySeconds);
}

void SnapList::OnPointerClick(const Pointer& pointer) {
  if (Content) Choose(position_ + Content->World().Unapply(pointer.Position).x / Pitch);
}

void SnapList::OnWheel(Vec2 notches) {
  const float along = notches.x - notches.y;
  Step((along > 0) - (along < 0));
}

}  // namespace engine
