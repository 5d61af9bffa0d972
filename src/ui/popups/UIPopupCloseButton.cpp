/*
 * Closes the enclosing popup on a click. The popup is looked up at click time, and without one
 * nothing happens.
 */
#include "ui/popups/UIPopupCloseButton.h"

#include "engine/ui/Button.h"
#include "framework/ui/UIPopup.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UIPopupCloseButton> registered{"UIPopupCloseButton"};

void UIPopupCloseButton::OnCreate() {
  UIObjectEx::AddListener(GetNode()->Get<engine::Button>(), [this] {
    if (auto* popup = GetNode()->GetInParents<core::UIPopup>()) popup->Close();
  });
}

}  // namespace ui
