#pragma once

#include <string_view>

#include "ui/popups/UIPopupEx.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace ui {

// A message with two answers. Open it first, then set the message.
class UIPopupMessageBox : public UIPopupEx {
 public:
  engine::Handle<engine::Label> text_message;
  engine::Handle<engine::Button> button_ok;
  engine::Handle<engine::Button> button_cancel;
  engine::Handle<engine::Button> button_bg;  // covers the screen behind the box, and cancels too

  // `msg` is a text key. The answers replace any earlier ones, and either closes the box. Closing it otherwise,
  // as the back key does, is the cancel answer.
  UIPopupMessageBox* SetMessage(std::string_view msg, engine::Callback<> onOk, engine::Callback<> onCancel);

  bool CanNotUserClose() const override { return false; }
  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void Answer(engine::Callback<>& answer);

  engine::Callback<> onOk_, onCancel_;
};

}  // namespace ui
