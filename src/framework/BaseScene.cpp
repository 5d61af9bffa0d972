/*
 * Takes a scene through entering, stepping and leaving, with IsActive as the gate for Update.
 * Enter opens the gate after OnEnter has finished, and Leave closes it before anything is torn
 * down.
 */
#include "framework/BaseScene.h"

#include "engine/base/Content.h"
#include "engine/scene/Scene.h"
#include "framework/BaseFramework.h"
#include "framework/GameRoot.h"
#include "framework/ui/UIRoot.h"

namespace core {

BaseFramework* BaseScene::Framework() { return BaseFramework::Instance; }

IRowContainer* BaseScene::Rows() { return Framework() ? Framework()->Rows.get() : nullptr; }

AssetFactory* BaseScene::AssetFactory() const { return GameRoot ? &GameRoot->AssetFactory : nullptr; }

engine::Task BaseScene::Enter() {
  GameRoot = engine::Scene::Find<core::GameRoot>();
  UIRoot = engine::Scene::Find<core::UIRoot>();
  if (!GameRoot || !UIRoot)
    throw engine::ContentError("the scene " + engine::Scene::Name() + " needs an active GameRoot and UIRoot");
  // Needs GameRoot to be found first, since ClearPools skips the asset pool without it.
  ClearPools();
  co_await OnEnter();
  IsActive = true;
}

void BaseScene::Update(float deltatime) {
  if (!IsActive) return;
  Updater.Update(deltatime);
  OnUpdate(deltatime);
}

engine::Task BaseScene::Leave() {
  IsActive = false;
  Updater.Clear();
  SMPrecessor.Stop();
  co_await OnLeave();
  // Waits for OnLeave, which can therefore still work with pooled objects.
  ClearPools();
  EndUse();
}

void BaseScene::ClearPools() {
  Factory.Clear();
  if (GameRoot) GameRoot->AssetFactory.Clear();
}

}  // namespace core
