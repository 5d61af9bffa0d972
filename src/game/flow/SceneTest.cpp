#include "game/flow/SceneTest.h"

#include "framework/GameRoot.h"
#include "world/camera/CCamera.h"
#include "world/hero/APlayer.h"
#include "world/hero/CPlayer.h"

namespace scene {
namespace {

constexpr size_t kTableCount = 8;  // Up to the stage table.

}  // namespace

engine::Task SceneTest::OnEnter() {
  loadables = page::MakeTableLoadables();
  loadables.resize(kTableCount);
  for (const auto& loadable : loadables) co_await loadable->Load();

  Player = Factory.Alloc<controller::CPlayer>();
  auto* hero = AssetFactory()->Alloc<actor::APlayer>("Actors/Player/Player");
  if (!hero) co_return;
  Player->Bind(hero);
  Player->Play();

  auto* camera = Factory.Alloc<controller::CCamera>();
  camera->Bind(GameRoot->GameCamera);
  camera->Play();
}

}  // namespace scene
