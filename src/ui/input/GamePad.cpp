#include "ui/input/GamePad.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "framework/Shortcuts.h"
#include "framework/ui/UIRoot.h"
#include "ui/input/Joystick.h"

namespace ui {

using engine::Action;
using engine::Input;

const engine::Registered<GamePad> registeredGamePad{"GamePad"};

void GamePad::Describe(engine::Fields& f) { f("UICursor", UICursor); }

void GamePad::OnFrame() {
  // A held direction is given again every frame, because a revival or a new stage centres the lever under it.
  const engine::Vec2 move = Input::Value(Action::Move);
  if (const core::UIRoot* root = core::Shortcuts::UIRoot();
      root && (Input::Performed(Action::Move) || move != engine::Vec2()))
    if (auto* joystick = engine::As<Joystick>(root->UserInput); joystick && joystick->IsOpened()) joystick->Move(move);

  if (!UICursor) return;
  if (Input::Performed(Action::Look)) UICursor->SetVelocity(Input::Value(Action::Look));
  if (Input::Performed(Action::Fire)) {
    engine::Log::Info("OnFire");
    UICursor->Click();
  }
}

}  // namespace ui
