#pragma once

#include "framework/ui/UIObject.h"

namespace ui {

// Makes its node's button close the popup that it sits in, as the back key would.
class UIPopupCloseButton : public core::UIObject {
 public:
  void OnCreate() override;
};

}  // namespace ui
