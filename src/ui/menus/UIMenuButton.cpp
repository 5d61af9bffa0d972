/*
 * Slides a button between x = -128 and 0, and keeps it disabled on the way. Opening enables it at
 * the end of the slide, and closing puts off the base OnClose until the button is out of view.
 */
#include "ui/menus/UIMenuButton.h"

#include "framework/ui/UIRoot.h"

namespace ui {

constexpr float kAwayX = -128;

engine::Button* UIMenuButton::GetButton() {
  // Searched for until found, then kept; an inactive button counts too.
  if (!Button) Button = GetNode()->GetInChildren<engine::Button>(engine::Inactive::Include);
  return Button;
}

void UIMenuButton::OnOpen() {
  Slide(kAwayX, 0).OnComplete([this] { Button->SetEnabled(true); });
  UIObject::OnOpen();
}

void UIMenuButton::OnClose() {
  Slide(0, kAwayX).OnComplete([this] { UIObject::OnClose(); });
}

// An opening that is still under way must not switch a closing button on again.
engine::Tween UIMenuButton::Slide(float fromX, float toX) {
  slide_.Kill();
  if (!GetButton()) return {};
  Button->SetEnabled(false);
  engine::Node* node = Button->GetNode();
  node->SetLocalPosition({fromX, 0, 0});
  return slide_ = engine::Sequence(this).Append(engine::tween::LocalMove(node, {toX, 0, 0}, 0.2f));
}

void UIMenuButton::CloseTopPopup() const {
  if (core::UIPopup* top = UIRoot()->GetTopPopup()) top->Close();
}

}  // namespace ui
