#pragma once

#include "engine/tasks/Tween.h"
#include "engine/ui/Label.h"
#include "framework/ui/UIObject.h"

namespace ui {

// A short message that pops up and goes again by itself, also while the game is paused.
class UIToastMessage : public core::UIHUD {
 public:
  engine::Handle<engine::Label> text_message;
  engine::Tween sequence;

  // Takes a text key. It replaces a message that is still showing.
  UIToastMessage* SetMessage(std::string_view message);
  // The same on the current scene's toast, if it has one.
  static void Show(std::string_view message);

  void Describe(engine::Fields& f) override;
  void OnCreate() override { Close(); }
};

}  // namespace ui
