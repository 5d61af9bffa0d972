#pragma once

#include "framework/SceneObject.h"

namespace page {

// The page behind a start button.
class IPageStartGame : public core::SceneObject {
 public:
  virtual void StartGame() = 0;
};

}  // namespace page
