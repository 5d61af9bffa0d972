/*
 * Runs a pickup's life as a one-way state and starts the doing that belongs to each step. It
 * usually goes from Idle through Abserb to Consum, but a touch can consume it straight from Idle.
 * Currency goes to the inventory, except learning time, which goes to the learning skill; a key
 * item also sets off a scene on the stage.
 */
#include "world/items/CItem.h"

#include "engine/platform/Haptics.h"
#include "framework/Math.h"
#include "game/FrameworkEx.h"
#include "game/GameFramework.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/AppEventsWrapper.h"
#include "game/services/Review.h"
#include "tables/RowEx.h"
#include "world/characters/DDestroy.h"
#include "world/hero/CPlayer.h"
#include "world/hero/DGetKey.h"
#include "world/items/DItem.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"

namespace controller {
namespace {

void CheerForKey(int id) {
  GameFramework& game = *FrameworkEx::GameFramework();
  game.Review->StartReview();
  game.Analytics->Rated();
  game.AppEvents->Rated();
  // The hero is looked up afresh, since a change of costume may have replaced the one that ShowKey
  // saw.
  if (CPlayer* hero = CPlayer::Current)
    hero->Speech(table::RowEx::GetRowSpeechBubble(FrameworkEx::Rows(), table::SpeechType::GetKey, id), {});
}

// The pickup is gone long before this ends, so the stage owns the steps.
void ShowKey(int id, int level) {
  CPlayer* hero = CPlayer::Current;
  CStage* current = stage::Current();
  if (!hero || hero->IsDie() || !current) return;
  // DGetKey is handed the tour, and the tour hands the cheer to Telescope. The id is copied into
  // both steps, so neither reads a field of the pickup.
  const auto tour = [current, id] { current->Telescope({current, [id] { CheerForKey(id); }}); };
  hero->Doing<doing::DGetKey>()->SetUp(stage::CurrencyIcon(id, level), {current, tour});
}

}  // namespace

void CItem::Play() {
  ControllerObject::Play();
  ItemState = ItemState::Idle;
  Doing<doing::DItemAppear>()->SetUp(AppearOffset);
}

void CItem::ReadyAbserb(core::IController* target) {
  // This also turns away a consumed pickup, which would otherwise take off again while it is being
  // destroyed.
  if (ItemState != ItemState::Idle) return;
  ItemState = ItemState::Abserb;
  Target = target;
  ClearDoings();
  Doing<doing::DItemAbserbReady>();
}

void CItem::Consum() {
  // Without a stage record the pickup stays as it was. The state changes before anything is
  // granted, so overlapping contacts can't pay twice.
  if (!stage::Record() || ItemState == ItemState::Consum) return;
  ItemState = ItemState::Consum;
  engine::Haptics::Play(engine::Haptic::Light);
  FrameworkEx::PlayAFX("Item");
  ClearDoings();
  Doing<doing::DDestroy>();
  if (Category == ItemCatetory::Currency) GrantCurrency();
}

void CItem::GrantCurrency() const {
  // Learning time is worth level times amount: level 3 with amount 2 adds 6. It returns before the
  // inventory is touched.
  if (Id == Inventory::kLearningTime) {
    if (auto learning = FrameworkEx::Contents()->GetLearningSkill(); learning.IsValid())
      learning.AddAdditive(core::Math::Multiply(Level, Amount));
    return;
  }
  FrameworkEx::Inventory()->AddCurrency(Id, Level, Amount);
  if (KeyItem) ShowKey(Id, Level);
}

}  // namespace controller
