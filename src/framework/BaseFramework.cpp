/*
 * Runs the application's frame and its nested pauses. OnCreate keeps the first instance and
 * destroys a later one. PauseCount decides both the time scale and whether NowScene is active.
 */
#include "framework/BaseFramework.h"

#include <fmt/core.h>

#include "engine/base/Time.h"
#include "engine/platform/Device.h"
#include "framework/Logger.h"
#include "framework/Math.h"

namespace core {

engine::DateTime BaseFramework::SyncTime() { return engine::Time::DeviceClock(); }

void BaseFramework::LoadScene(std::shared_ptr<BaseScene> scene) {
  NowScene = scene;
  sceneLoader.Load(std::move(scene));
}

void BaseFramework::Pause(bool pause) {
  // Clamped at 0, so a surplus release can't swallow the next pause.
  PauseCount = Math::Max(PauseCount + (pause ? 1 : -1), 0);
  Logger::Log(fmt::format("Pause {}", PauseCount));
  // Going from 1 to 2 changes nothing. From 2 to 1 passes this line and sets 0 again, and 1 to 0
  // restores BackupTimeScale.
  if (PauseCount > 1) return;
  engine::Time::SetScale(IsPause() ? 0 : BackupTimeScale);
  if (NowScene) NowScene->IsActive = !IsPause();
}

void BaseFramework::DropPauses() {
  PauseCount = 0;
  engine::Time::SetScale(BackupTimeScale);
}

void BaseFramework::SetTimeScale(float scale) {
  if (!Instance || !Instance->IsPause()) engine::Time::SetScale(scale);
}

void BaseFramework::OnCreate() {
  engine::Device::SetScreenSleep(false);
  BackupTimeScale = engine::Time::Scale();
  if (Instance) return GetNode()->Destroy();
  Instance = this;
  GetNode()->KeepAcrossScenes();
  OnAwake();
}

void BaseFramework::OnFrame() {
  if (NowScene) NowScene->Update(engine::Time::Delta());
  OnUpdate();
}

}  // namespace core
