#include "engine/ui/Pressable.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace engine {

constexpr float kReleaseSeconds = 0.12f;

void Pressable::Describe(Fields& f) {
  f("Interactable", Interactable);
  f("PressScale", PressScale);
}

void Pressable::OnDisable() {
  held_ = false;
  depth_ = 0;
}

void Pressable::OnFrame() { depth_ = held_ ? 1 : std::max(depth_ - Time::UnscaledDelta() / kReleaseSeconds, 0.0f); }

void Pressable::OnPointerDown(const Pointer&) { held_ = Interactable; }

void Pressable::OnPointerClick(const Pointer&) {
  if (!Interactable) return;
  depth_ = 1;  // A click that came with no press, or within one frame, shows too.
  OnTap();
}

}  // namespace engine
