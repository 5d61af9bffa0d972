#pragma once

#include <string>

#include "engine/tasks/Tween.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIObject.h"

namespace ui {

// Types a text out on its node's label, letter by letter, whenever it is enabled.
class UITypingText : public core::UIObject {
 public:
  engine::Handle<engine::Label> Text;
  engine::Tween Sequence;
  float Wait = 1;      // Seconds before the first letter.
  std::string Key;     // The text key.
  float Duration = 5;  // Seconds for the whole text.

  void Typing();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnEnable() override { Typing(); }
};

}  // namespace ui
