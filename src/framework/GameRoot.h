#pragma once

#include "framework/BaseCamera.h"
#include "framework/pools/AssetFactory.h"

namespace core {

// On the root node of a scene's world. Pooled clones become its children.
class GameRoot : public engine::Component {
 public:
  engine::Handle<BaseCamera> GameCamera;
  core::AssetFactory AssetFactory{*this};

 private:
  void OnCreate() override;
};

}  // namespace core
