#pragma once

#include <string>

#include "framework/SMProcesser.h"
#include "framework/Updater.h"
#include "framework/pools/Factory.h"

namespace core {

class AssetFactory;
class BaseFramework;
class GameRoot;
class IController;
class IRowContainer;
class UIRoot;

// One phase of the game. A scene object is entered once and left once.
class BaseScene : public IStateMachine {
 public:
  engine::Handle<core::GameRoot> GameRoot;  // null until the scene is entered
  engine::Handle<core::UIRoot> UIRoot;      // likewise
  core::Factory Factory;
  SMProcesser SMPrecessor;
  engine::Handle<IController> Player;
  bool IsActive = false;  // whether the per-frame step runs
  core::Updater Updater;

  static BaseFramework* Framework();
  static IRowContainer* Rows();
  core::AssetFactory* AssetFactory() const;

  engine::Task Enter() final;
  void Update(float deltatime) final;
  engine::Task Leave() final;

  // The engine scene to load first; empty to enter over the one that is loaded.
  virtual std::string GetScenePath() const = 0;

 protected:
  virtual engine::Task OnEnter() = 0;
  virtual void OnUpdate(float deltatime) = 0;
  virtual engine::Task OnLeave() = 0;

 private:
  void ClearPools();
};

}  // namespace core
