#pragma once

#include "engine/ui/Pressable.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public Component {
 private:
  friend class Toggle;
  Handle<Toggle> current_;
};

// A switch. In a group, the old toggle reports off before the new one reports on, and a tap on the one that is on
// reports on again.
class Toggle final : public Pressable {
 public:
  Handle<ToggleGroup> Group;
  Handle<Node> On;   // Shown while it is on.
  Handle<Node> Off;  // Shown while it is off.
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn_; }
  // Reports only a change.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  void Describe(Fields& f) override;
  void OnCreate() override;

 private:
  void OnTap() override;
  void Set(bool on, bool report);
  void Show();

  bool isOn_ = false;
};

}  // namespace engine
