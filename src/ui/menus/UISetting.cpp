/*
 * Gives two menu buttons the same action, each with its own popup to open.
 */
#include "ui/menus/UISetting.h"

#include "framework/ui/UIRoot.h"
#include "ui/popups/UIPopupCostumeList.h"
#include "ui/popups/UIPopupSetting.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UISetting> registeredSetting{"UISetting"};
const engine::Registered<UICostumeButton> registeredCostumeButton{"UICostumeButton"};

void UISetting::OnCreate() {
  UIObjectEx::AddListener(GetButton(), [this] {
    // Closing comes first, since the new popup could otherwise be the top one and be shut at once.
    CloseTopPopup();
    UIRoot()->OpenPopup<UIPopupSetting>();
  });
}

void UICostumeButton::OnCreate() {
  UIObjectEx::AddListener(GetButton(), [this] {
    CloseTopPopup();
    UIRoot()->OpenPopup<UIPopupCostumeList>();
  });
}

}  // namespace ui
