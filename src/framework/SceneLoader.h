#pragma once

#include <memory>

#include "framework/BaseScene.h"

namespace core {

// Switches from one scene to the next over a few frames.
class SceneLoader : public engine::Object {
 public:
  std::shared_ptr<BaseScene> now;  // the scene entered last; null while a switch is under way

  engine::Task Load(std::shared_ptr<BaseScene> scene);
};

}  // namespace core
