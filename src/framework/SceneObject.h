#pragma once

#include "framework/IStateMachine.h"
#include "framework/Shortcuts.h"
#include "framework/pools/AssetFactory.h"
#include "framework/pools/IFactoryObject.h"

namespace core {

// The base of controllers, doings and pages.
class SceneObject : public IStateMachine, public IFactoryObject, public Shortcuts {
 public:
  engine::Task Enter() override { return {}; }
  void Update(float) override {}
  engine::Task Leave() override { return {}; }

  void Init() override {}
  void Restore() override {}
  void RestoreSelf() override {}

 protected:
  // Hands this object to the pool of whichever scene is current.
  void ReturnToFactory() {
    if (core::Factory* factory = Factory()) factory->Restore(this);
  }
};

}  // namespace core
