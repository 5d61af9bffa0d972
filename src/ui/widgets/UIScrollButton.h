#pragma once

#include "engine/tasks/Tween.h"
#include "framework/ui/UIObject.h"

namespace engine {
class ScrollView;
}  // namespace engine

namespace ui {

// Makes its node's button scroll a list, for the gamepad's cursor, which cannot drag.
class UIScrollButton : public core::UIObject {
 public:
  engine::Handle<engine::ScrollView> View;
  float Distance = 0;  // canvas units down the list for each tap; negative goes up

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnDisable() override { scroll_.Kill(); }
  void OnFrame() override;
  // Whether a tap would move the list at all.
  bool CanScroll() const;

 private:
  void Scroll();

  engine::Tween scroll_;
};

}  // namespace ui
