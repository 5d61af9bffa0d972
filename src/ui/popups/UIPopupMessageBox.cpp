#include "ui/popups/UIPopupMessageBox.h"

#include <utility>

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tables/localisation/UILocalize.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UIPopupMessageBox> registered{"UIPopupMessageBox"};

void UIPopupMessageBox::Describe(engine::Fields& f) {
  f("text_message", text_message);
  f("button_ok", button_ok);
  f("button_cancel", button_cancel);
  f("button_bg", button_bg);
}

void UIPopupMessageBox::OnCreate() {
  UIObjectEx::AddListener(button_ok, [this] { Answer(onOk_); });
  UIObjectEx::AddListener(button_cancel, [this] { Answer(onCancel_); });
  UIObjectEx::AddListener(button_bg, [this] { Answer(onCancel_); });
}

// A second message takes the first one's place. Opening twice would hold a pause that the one answer never releases.
void UIPopupMessageBox::OnOpen() {
  if (IsClosed()) UIPopupEx::OnOpen();
}

UIPopupMessageBox* UIPopupMessageBox::SetMessage(std::string_view msg, engine::Callback<> onOk,
                                                 engine::Callback<> onCancel) {
  UILocalizeEx::Localize(text_message, msg);
  onOk_ = std::move(onOk);
  onCancel_ = std::move(onCancel);
  return this;
}

void UIPopupMessageBox::Answer(engine::Callback<>& answer) {
  engine::Callback<> chosen = std::exchange(answer, {});
  onOk_ = onCancel_ = {};
  chosen();
  Close();
}

// Closed with no answer given, by the back key or by a menu button that clears the screen, the box answers no. Some
// callers go on only from an answer: a player who backed out of the skill-learning note would never see its guide.
void UIPopupMessageBox::OnClose() {
  UIPopupEx::OnClose();
  onOk_ = {};
  onCancel_.CallOnce();
}

}  // namespace ui
