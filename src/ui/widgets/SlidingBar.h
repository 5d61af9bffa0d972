#pragma once

#include "engine/tasks/Tween.h"
#include "framework/ui/UIObject.h"

namespace ui {

// A bar that slides in over the top or the bottom edge of the screen as it opens, and out as it closes.
// It starts closed.
class SlidingBar : public core::UIObject {
 public:
  void OnCreate() override { GetNode()->SetActive(false); }
  void OnOpen() override;
  void OnClose() override;

 protected:
  explicit SlidingBar(float awayY) : awayY_(awayY) {}

 private:
  engine::Tween Slide(float fromY, float toY);

  float awayY_;
  engine::Tween slide_;
};

}  // namespace ui
