#pragma once

#include "framework/ui/UIPopup.h"

namespace ui {

// A popup of the game. Each opening holds the pause until the closing that answers it.
class UIPopupEx : public core::UIPopup {
 public:
  // True for one that wants an answer: it opens with a sound, and the back key does not close it.
  virtual bool CanNotUserClose() const = 0;

  void OnOpen() override;
  void OnClose() override;

 private:
  int holds_ = 0;
};

}  // namespace ui
