/*
 * Gives stage objects one way to reach the hero, the current stage, its record and the inventory,
 * with null or 0 as the answer when these are absent.
 */
#include "world/stage/StageAccess.h"

#include "framework/EX.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "tables/RowEx.h"
#include "world/hero/APlayer.h"
#include "world/stage/CStage.h"

namespace stage {

using core::Shortcuts;

actor::APlayer* HeroOf(const engine::Collider& collider) {
  // The tag rules out other colliders first; the actor's type then tells the hero from an ally
  // with the same tag.
  return collider.GetNode()->Tag == "Player" ? core::EX::GetActor<actor::APlayer>(collider) : nullptr;
}

controller::CStage* Current() {
  // A scene of another type yields null, as does a dungeon that has no stage yet.
  const auto* dungeon = Shortcuts::NowScene<scene::SceneDungeon>();
  return dungeon ? dungeon->CStage.Get() : nullptr;
}

StageData* Record() {
  return Shortcuts::NowScene() && Shortcuts::NowScene()->IsActive ? FrameworkEx::StageData() : nullptr;
}

int Held(ItemCatetory category, int id, int level) {
  return FrameworkEx::Inventory() ? FrameworkEx::Inventory()->GetItem(category, id, level).Amount() : 0;
}

std::string_view CurrencyIcon(int id, int level) {
  return table::RowEx::GetRowItem(Shortcuts::Rows(), ItemCatetory::Currency, id, level).Icon;
}

}  // namespace stage
