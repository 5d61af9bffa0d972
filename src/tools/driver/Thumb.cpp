#include "tools/driver/Thumb.h"

#include "engine/input/VirtualInput.h"
#include "engine/scene/Node.h"
#include "tools/driver/Driver.h"
#include "ui/input/Joystick.h"
#include "world/hero/Lever.h"

namespace driver {

using engine::Vec2;
using engine::VirtualInput;

void Thumb::Steer(Vec2 direction) {
  const auto* joystick = engine::As<ui::Joystick>(controller::UserInput());
  if (!joystick || !joystick->IsOpened() || direction == Vec2(0)) return Lift();
  // The joystick lets go by itself when it is closed and opened again, and then wants a new press.
  if (joystick->LeverPosition() == Vec2(0)) Lift();
  const Vec2 base = Driver::CenterOf(*joystick->frame);
  if (!at_) VirtualInput::Press(base);
  at_ = base + direction * joystick->leverRange;
  VirtualInput::Drag(*at_);
}

void Thumb::Lift() {
  if (at_) VirtualInput::Release(*at_);
  at_.reset();
}

}  // namespace driver
