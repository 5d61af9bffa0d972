#pragma once

#include <vector>

#include "ui/menus/UIMenuButton.h"

namespace ui {

// The side menu. Once the free reward is taken, it brings the donation button back every minute.
class UIMenuGrid : public core::UIObject {
 public:
  std::vector<engine::Handle<UIMenuButton>> Buttons;
  float WaitDonation = 0;

  template <class T>
  T* GetMenuButton() const {
    for (UIMenuButton* button : Buttons)
      if (T* match = engine::As<T>(button)) return match;
    return nullptr;
  }

  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace ui
