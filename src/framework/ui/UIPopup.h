#pragma once

#include "framework/ui/UIObject.h"

namespace core {

// An element that is on its root's popup stack, once for each opening, until it is closed.
class UIPopup : public UIObject {
 public:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace core
