/*
 * Changes go through Set, which keeps isOn_, the On and Off nodes and the group's current_ in step
 * before it reports.
 */
#include "engine/ui/Toggle.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

const Registered<Toggle> registeredToggle{"Toggle"};
const Registered<ToggleGroup> registeredToggleGroup{"ToggleGroup"};

void Toggle::Describe(Fields& f) {
  Pressable::Describe(f);
  f("IsOn", isOn_);
  f("Group", Group);
  f("On", On);
  f("Off", Off);
}

void Toggle::OnCreate() {
  if (isOn_ && Group) {
    // When several of a group start on, the first one created stays on.
    if (!Group->current_) Group->current_ = this;
    isOn_ = Group->current_ == this;
  }
  Show();
}

void Toggle::OnTap() {
  if (isOn_ && Group)
    OnValueChanged(true);
  else
    SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool report) {
  if (on == isOn_) return;
  isOn_ = on;
  Show();
  if (Group && on) {
    // current_ already names this toggle, so the old one's Set leaves it alone.
    if (Toggle* old = std::exchange(Group->current_, this)) old->Set(false, report);
    if (!isOn_) return;  // The old toggle's listener chose a third.
  } else if (Group && Group->current_ == this) {
    Group->current_ = nullptr;
  }
  if (report) OnValueChanged(on);
}

void Toggle::Show() {
  if (On) On->SetActive(isOn_);
  if (Off) Off->SetActive(!isOn_);
}

}  // namespace engine
