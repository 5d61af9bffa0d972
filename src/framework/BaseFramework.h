#pragma once

#include <memory>

#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"
#include "framework/IRowContainer.h"
#include "framework/SceneLoader.h"

namespace core {

// The one application object: it outlives scene loads, steps the current scene and counts the pauses.
class BaseFramework : public engine::Component {
 public:
  static inline engine::Handle<BaseFramework> Instance;
  static void ClearInstance() { Instance = nullptr; }

  SceneLoader sceneLoader;
  std::shared_ptr<BaseScene> NowScene;  // replaced as soon as a switch is asked for
  std::unique_ptr<IRowContainer> Rows;
  float BackupTimeScale = 1;  // what the last release of the pause restores
  int PauseCount = 0;

  // Both are null while a switch is under way.
  core::GameRoot* GameRoot() const { return NowScene ? NowScene->GameRoot.Get() : nullptr; }
  core::UIRoot* UIRoot() const { return NowScene ? NowScene->UIRoot.Get() : nullptr; }
  bool IsPause() const { return PauseCount > 0; }
  // The device's local date and time.
  static engine::DateTime SyncTime();

  void LoadScene(std::shared_ptr<BaseScene> scene);

  // Takes or releases one hold. Time and the scene's update list stand still while any is held.
  virtual void Pause(bool pause);
  // Forgets every hold, without waking the scene.
  void DropPauses();
  // For slow motion: sets the time scale, except while a pause holds it at 0.
  static void SetTimeScale(float scale);

 protected:
  // Called once, on the instance that stays.
  virtual void OnAwake() = 0;
  // Called once a frame, after the scene's step.
  virtual void OnUpdate() {}

  void OnCreate() final;
  void OnFrame() final;
};

}  // namespace core
