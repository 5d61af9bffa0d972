/*
 * Builds one stage visit and decides which of its pages comes next. OnEnter registers the pages,
 * builds the stage and awaits the ready page; from then on the world and the pages call
 * StartDungeon, ClearDungeon, FailDungeon and RetryDungeon. These share two flags, started_ and
 * cleared_, which keep a clear from being overruled by a later failure or retry. OnLeave hands
 * controllers back to the pool.
 */
#include "game/flow/SceneDungeon.h"

#include "engine/base/Content.h"
#include "engine/platform/Haptics.h"
#include "framework/GameRoot.h"
#include "game/FrameworkEx.h"
#include "game/flow/PageClearDundeon.h"
#include "game/flow/PageFailDundeon.h"
#include "game/flow/PagePlayingDundeon.h"
#include "game/flow/PageReadyDundeon.h"
#include "game/services/CAds.h"
#include "game/services/CBeginnerQuest.h"
#include "game/services/Sound.h"
#include "tables/RowEx.h"
#include "ui/transitions/Fade.h"
#include "world/camera/CCamera.h"
#include "world/hero/CPlayer.h"
#include "world/stage/AStage.h"
#include "world/stage/CStage.h"

namespace scene {
namespace {

// Gives a new record what the hero needs: level 1, a costume and the donation content. Each part
// is granted only if it is missing, so running this on every visit changes nothing later.
void GrantFirstEntry(Inventory& inventory, Contents& contents) {
  if (contents.GetProgress(Progress::kHeroLevel).Value() == 0) contents.AddProgress(Progress::kHeroLevel, 1);

  if (inventory.GetEquipSlot(EquipSlotId::Costume).IsInvalid()) {
    const int costume = table::RowEx::GetDefaultRowCostume(FrameworkEx::Rows()).Id;
    inventory.BuyCostume(costume, 1);
    inventory.Equip(EquipSlotId::Costume, costume);
  }

  if (contents.GetContents(ContentCatetory::DonationCostume).empty()) {
    contents.StartContent(ContentCatetory::DonationCostume, Contents::kDonationCostumeId,
                          Contents::kDonationCostumeLevel, Contents::kDonationCostumeSec);
  }
}

// Accepts a null handle too, so it also works for a controller that was never made. The handle is
// cleared, so that the scene no longer refers to a pooled object.
template <class Controller>
void ReturnToPool(engine::Handle<Controller>& controller) {
  if (controller) controller->RestoreSelf();
  controller = nullptr;
}

}  // namespace

controller::CPlayer* SceneDungeon::CPlayer() const { return engine::As<controller::CPlayer>(Player); }

// Needs a stage bound to CStage, so it can't be used before BuildStage has got that far.
engine::Vec3 SceneDungeon::PlayerStartPoint() const { return CStage->AStage->GetPlayerStartPoint(); }

engine::Task SceneDungeon::OnEnter() {
  if (ui::Fade::Current) ui::Fade::Current->SetLoadPercent(100, "Enter Dungeon");
  auto* ready = SMPrecessor.Add<page::PageReadyDundeon>("ready", *this);
  playing_ = SMPrecessor.Add<page::PagePlayingDundeon>("playing", *this);
  SMPrecessor.Add<page::PageClearDundeon>("clear", *this);
  SMPrecessor.Add<page::PageFailDundeon>("fail", *this);

  try {
    BuildStage();
  } catch (const std::exception& error) {
    if (ui::Fade::Current) ui::Fade::Current->ShowError(error.what());
    // Thrown on after being shown, so that the visit stops here and the ready page isn't entered.
    throw;
  }
  CAds = Factory.Alloc<controller::CAds>();
  CAds->Play();
  co_await ready->Enter();
}

// The order counts: the stage must be bound before its start point is read, and the first grants
// must be made before the hero is dressed from the costume slot.
void SceneDungeon::BuildStage() {
  RowStage = table::RowEx::GetRowStage(Rows(), FrameworkEx::StageData()->GetStage().Id());
  CStage = Factory.Alloc<controller::CStage>();
  CStage->SetUp(RowStage);
  CBeginnerQuest = Factory.Alloc<controller::CBeginnerQuest>();

  auto* stage = AssetFactory()->Alloc<actor::AStage>(RowStage.Path);
  // Checked before the bind, so that a missing asset ends the visit with the stage's path in the
  // message.
  if (!stage) throw engine::ContentError("The stage \"" + std::string{RowStage.Path} + "\" can't be loaded.");
  CStage->Bind(stage);
  CStage->Play();
  FrameworkEx::GameFramework()->Sound->PlayBGM(RowStage.BGM);

  GrantFirstEntry(*FrameworkEx::Inventory(), *FrameworkEx::Contents());
  SpawnPlayer(PlayerStartPoint());

  CCamera = Factory.Alloc<controller::CCamera>();
  CCamera->Bind(GameRoot->GameCamera);
  CCamera->Play();
}

void SceneDungeon::SpawnPlayer(engine::Vec3 position) {
  Player = Factory.Alloc<controller::CPlayer>();
  CPlayer()->SetCostume(FrameworkEx::Inventory()->GetEquipSlot(EquipSlotId::Costume).EquipItem());
  // Setting the costume is what should have given the controller its actor, so a missing one shows
  // only now.
  if (!Player->Actor) throw engine::ContentError("The hero can't be loaded.");
  Player->SetPosition(position);
}

void SceneDungeon::ReloadPlayer() {
  FrameworkEx::GameFramework()->Sound->StopEventBGM();
  // Read before the old hero goes back to the pool; the new one is placed on the same spot.
  const engine::Vec3 position = Player->Position();
  if (Player->Actor) Player->Actor->RestoreSelf();
  Player->RestoreSelf();
  SpawnPlayer(position);
  Player->Play();
}

// A game that was left with its exit paid asks for the clear again as it loads, and that waits for the ready page.
void SceneDungeon::StartDungeon() {
  started_ = true;
  // With the clear already recorded, the playing page is skipped altogether.
  SMPrecessor.Enter(cleared_ ? "clear" : "playing");
}

void SceneDungeon::ClearDungeon() {
  // Sets the flag and tests its old value in one step, so a repeated call neither vibrates nor
  // enters the page again.
  if (std::exchange(cleared_, true)) return;
  engine::Haptics::Play(engine::Haptic::Success);
  // Before the start only the flag is kept, and StartDungeon acts on it.
  if (started_) SMPrecessor.Enter("clear");
}

void SceneDungeon::FailDungeon() {
  if (!cleared_) SMPrecessor.Enter("fail");
}

// A page that is already asked for is another death, which must get its revival.
void SceneDungeon::RetryDungeon() {
  // Next holds the page that is asked for but not yet entered. If the hero dies again before the
  // retry, "fail" is waiting there and must not be replaced by "playing".
  if (!cleared_ && !SMPrecessor.Next) SMPrecessor.Enter("playing");
}

engine::Task SceneDungeon::OnLeave() {
  ReturnToPool(Player);
  ReturnToPool(CStage);
  ReturnToPool(CBeginnerQuest);
  ReturnToPool(CAds);
  return {};
}

}  // namespace scene
