// The hero's costume, and the stats that come with it.

#include "engine/base/Log.h"
#include "framework/JsonEx.h"
#include "framework/Logger.h"
#include "framework/pools/AssetFactory.h"
#include "game/FrameworkEx.h"
#include "tables/RowEx.h"
#include "world/skills/DPlayerSkill.h"

namespace controller {
namespace {

namespace RowEx = table::RowEx;

// A costume without a row for that level has the stats of level 1.
table::RowCostumeStat StatRow(int costumeId, int level, bool fever) {
  const auto find = fever ? RowEx::GetRowCostumeFeverStats : RowEx::GetRowCostumeStats;
  const table::RowCostumeStat row = find(FrameworkEx::Rows(), costumeId, level);
  // If level 1 has no row either, the result is invalid, and PutInForce then falls back on the row
  // it was given.
  return row.IsValid() ? row : find(FrameworkEx::Rows(), costumeId, 1);
}

// Equips the costume, or else the default one. That is worn even when it isn't owned: there has to be a hero.
table::RowCostume Equip(Inventory& inventory, table::RowCostume costume) {
  if (inventory.GetCostume(costume.Id).IsInvalid()) {
    engine::Log::Error("Not Has Costume {}, Set Default", costume.Id);
    costume = RowEx::GetDefaultRowCostume(FrameworkEx::Rows());
  }
  inventory.Equip(EquipSlotId::Costume, costume.Id);
  return costume;
}

}  // namespace

void CPlayer::SetCostume(int id, const engine::Callback<>& completed) {
  table::RowCostume costume = RowEx::GetRowCostume(Rows(), id);
  if (!costume.IsValid()) return engine::Log::Error("Unknown Costume Id {}", id);
  int level = 1;
  if (FrameworkEx::HasUser()) {
    // This may swap the costume for the default, so the stats and the actor below go by costume
    // and no longer by id.
    costume = Equip(*FrameworkEx::Inventory(), costume);
    level = FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value();
  }
  SetStat(StatRow(costume.Id, level, false));

  // Read before the old actor is given back, so that the new one can stand in the same place.
  const engine::Vec3 position = Position();
  if (Actor) Actor->RestoreSelf();
  auto* actor = AssetFactory()->Alloc<actor::APlayer>(costume.Actor);
  // Binds a null actor too, or the hero would keep the one just given back. In that case completed
  // isn't called.
  Bind(actor);
  if (!actor) return;
  SetPosition(position);
  LookAt.x >= 0 ? actor->LookRight() : actor->LookLeft();
  completed();
}

void CPlayer::SetStat(const table::RowCostumeStat& stat) {
  given_ = stat;
  // RowCostumeStat still holds the old row here, so its Fever flag tells whether a fever is on. A
  // new costume or level then goes straight to its fever row, except for a dead hero.
  PutInForce(RowCostumeStat.Fever && !IsDie());
}

void CPlayer::SetFeverMode(PlayerState state, int progress, int max) {
  const bool fever = state == PlayerState::Fever;
  // Rows change on entering or leaving a fever. Plain gauge reports, which come with hits and
  // drains, skip the lookup and the stat update.
  if (fever || RowCostumeStat.Fever) PutInForce(fever);
  FeverProgress = progress;
  OnFever(state, progress, max);
}

void CPlayer::PutInForce(bool fever) {
  // For a given plain row of costume 3 at level 5, a fever tries the fever row for level 5, then
  // the one for level 1, and else keeps the given row. When the fever ends, the flags match again
  // and the given row returns without a lookup.
  const table::RowCostumeStat row = fever == given_.Fever ? given_ : StatRow(given_.Id, given_.Level, fever);
  RowCostumeStat = row.IsValid() ? row : given_;
  UpdateStats();
  if (core::Logger::onLog) core::Logger::Log("Stat : " + core::JsonEx::ToJson(RowCostumeStat, true));
}

void CPlayer::UpdateStats() {
  SetMaxHealth(GetMaxHealth());
  if (auto* actor = GetActor<actor::APlayer>()) actor->UpdateStats();
}

int CPlayer::GetStatUpValue(table::StatType statType) const {
  int sum = 0;
  for (const doing::DPlayerSkillSlot* slot : GetDoings<doing::DPlayerSkillSlot>()) {
    if (slot->IsFinished || !slot->RowSkill().IsPassive()) continue;
    const table::RowStatUp raise = RowEx::GetRowStatUp(Rows(), slot->RowSkill().Id, slot->RowSkill().Level);
    // Two passive skills that raise the same stat by 10 and 15 give 25, which Raised adds to the
    // base.
    if (raise.StatType == statType) sum = core::Math::Add(sum, raise.Value);
  }
  return sum;
}

}  // namespace controller
