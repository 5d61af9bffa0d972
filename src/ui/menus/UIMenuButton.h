#pragma once

#include "engine/tasks/Tween.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIObject.h"

namespace ui {

// A button of the side menu. It slides in from the left and out again, and takes no taps on the way.
class UIMenuButton : public core::UIObject {
 public:
  // The first one below it.
  engine::Button* GetButton();

  void OnOpen() override;
  void OnClose() override;

 protected:
  void CloseTopPopup() const;

 private:
  engine::Tween Slide(float fromX, float toX);

  engine::Handle<engine::Button> Button;
  engine::Tween slide_;
};

}  // namespace ui
