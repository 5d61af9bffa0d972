#pragma once

#include "framework/ui/UIObject.h"

namespace engine {
class Label;
}  // namespace engine

namespace ui {

// A stat's value, and what the next level makes of it.
class UIStat : public core::UIObject {
 public:
  engine::Handle<engine::Label> text_now;
  engine::Handle<engine::Node> arrow;  // this and the next are shown when the value will change
  engine::Handle<engine::Label> text_next;

  UIStat* SetStat(int stat, int next_stat);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
