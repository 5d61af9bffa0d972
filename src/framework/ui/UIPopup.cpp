/*
 * Keeps a popup's opening and closing in step with its root's stack.
 */
#include "framework/ui/UIPopup.h"

#include "framework/ui/UIRoot.h"

namespace core {

void UIPopup::OnOpen() {
  UIObject::OnOpen();
  // With no root above it, the popup still opens but is on no stack.
  if (core::UIRoot* root = UIRoot()) root->PushPopup(this);
}

void UIPopup::OnClose() {
  UIObject::OnClose();
  if (core::UIRoot* root = UIRoot()) root->PopPopup(this);
}

}  // namespace core
