#include "ui/popups/UIPopupEx.h"

#include "engine/platform/Haptics.h"
#include "game/FrameworkEx.h"

namespace ui {

void UIPopupEx::OnOpen() {
  UIPopup::OnOpen();
  if (auto* framework = FrameworkEx::Framework()) {
    ++holds_;
    framework->Pause(true);
  }
  engine::Haptics::Play(engine::Haptic::Medium);
  if (CanNotUserClose()) FrameworkEx::PlayAFX("Open");
}

void UIPopupEx::OnClose() {
  UIPopup::OnClose();
  // Closing a closed popup must not release the pause that another one holds.
  if (auto* framework = FrameworkEx::Framework(); framework && holds_ > 0) {
    --holds_;
    framework->Pause(false);
  }
}

}  // namespace ui
