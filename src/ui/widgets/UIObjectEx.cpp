/*
 * Wraps each action in a closure that the control's own event holds, and adds a haptic tick and a
 * click sound.
 */
#include "ui/widgets/UIObjectEx.h"

#include "engine/platform/Haptics.h"
#include "game/FrameworkEx.h"

namespace ui {
namespace {

void Click() {
  engine::Haptics::Play(engine::Haptic::Selection);
  FrameworkEx::PlayAFX("Click");
}

}  // namespace

void UIObjectEx::AddListener(engine::Button* button, std::function<void()> action) {
  if (!button) return;
  button->OnClick.Add({engine::Owner::Lasting(button), [action = std::move(action)] {
                         // The action runs before the feedback, and an empty one still clicks.
                         if (action) action();
                         Click();
                       }});
}

void UIObjectEx::AddListener(engine::Toggle* toggle, std::function<void(bool)> action) {
  if (!toggle) return;
  toggle->OnValueChanged.Add({engine::Owner::Lasting(toggle), [action = std::move(action)](bool isOn) {
                                if (action) action(isOn);
                                // Turning it off still runs the action, with false, but makes no
                                // sound.
                                if (isOn) Click();
                              }});
}

}  // namespace ui
