#include "game/flow/SceneTest.h"

#include "framework/GameRoot.h"
#include "framework/ui/UIRoot.h"
#include "tables/RowEx.h"
#include "world/camera/CCamera.h"
#include "world/hero/APlayer.h"
#include "world/hero/CPlayer.h"

namespace scene {

engine::Task SceneTest::OnEnter() {
  // Every table, and not the combat ones alone: the hero's stats below come from the costume tables.
  loadables = page::MakeTableLoadables();
  for (const auto& loadable : loadables) co_await loadable->Load();

  auto* player = Factory.Alloc<controller::CPlayer>();
  Player = player;
  auto* hero = AssetFactory()->Alloc<actor::APlayer>("Actors/Player/Player");
  if (!hero) co_return;
  player->Bind(hero);
  // With no record to name a costume, the hero would have no stats, and so no speed.
  const int costume = table::RowEx::GetDefaultRowCostume(Rows()).Id;
  player->SetStat(table::RowEx::GetRowCostumeStats(Rows(), costume, 1));
  player->Play();
  // The joystick, so that the hero can be steered about the scene.
  if (UIRoot->UserInput) UIRoot->UserInput->Open();

  auto* camera = Factory.Alloc<controller::CCamera>();
  camera->Bind(GameRoot->GameCamera);
  camera->Play();
}

}  // namespace scene
