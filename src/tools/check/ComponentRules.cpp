#include "tools/check/ComponentRules.h"

#include "tables/RowContainer.h"
#include "tables/RowEx.h"
#include "tools/check/AttackRules.h"
#include "tools/check/RowRules.h"
#include "world/monsters/attacks/AMonsterAttackUse.h"
#include "world/stage/ANPC.h"
#include "world/stage/AStage.h"
#include "world/stage/chests/ATreasureChest.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/traps/ATrap.h"
#include "world/stage/triggers/AConsumer.h"
#include "world/stage/triggers/AExchanger.h"
#include "world/stage/triggers/ATriggerSpeech.h"

namespace check {
namespace {

using table::RowContainer;
using table::SpeechType;

std::optional<std::string> CurrencyProblem(const RowContainer& rows, int id, int level) {
  return ItemProblem(rows, ItemCatetory::Currency, id, level);
}

std::optional<std::string> LineProblem(const RowContainer& rows, SpeechType type, int id) {
  const core::RowKey key{static_cast<int>(type), id};
  if (id == 0 || !rows.GetRowsByKey<table::RowSpeechBubble>(key).empty()) return std::nullopt;
  return fmt::format("there is no {} line with Id {} in Tables/SpeechBubble.json", engine::EnumName(type), id);
}

// A template that others extend leaves its ids at 0.
std::optional<std::string> MonsterAttackProblem(const actor::AMonsterAttack& attack, const RowContainer& rows) {
  if (attack.RowSkill.Id == 0) return std::nullopt;
  if (const auto problem = AttackProblem(attack.RowSkill, rows)) return "RowSkill: " + *problem;
  if (const auto* use = dynamic_cast<const actor::AMonsterAttackUse*>(&attack))
    return LineProblem(rows, SpeechType::MonsterAttack, use->SpeechId);
  return std::nullopt;
}

std::optional<std::string> StageProblem(const actor::AStage& stage, const RowContainer& rows) {
  for (const actor::StageCurreny& currency : stage.GetStageCurrencys())
    if (const auto problem = CurrencyProblem(rows, currency.Id, currency.Level)) return "StageCurrencys: " + *problem;
  return std::nullopt;
}

std::optional<std::string> SpawnerProblem(const actor::ASpawner& spawner, const RowContainer& rows) {
  for (const actor::Condition& condition : spawner.Conditions)
    if (const auto problem = ItemProblem(rows, condition.ItemCatetory, condition.ItemId, condition.ItemLevel))
      return "Conditions: " + *problem;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ComponentProblem(const engine::Component& component, const RowContainer& rows) {
  using namespace actor;
  const RowContainer* store = &rows;
  if (const auto* point = dynamic_cast<const ASpawnPoint*>(&component)) {
    if (table::RowEx::GetRowMonster(store, point->GetMosterId(), point->GetMonsterLevel()).Id != 0) return std::nullopt;
    return fmt::format("there is no monster {} at level {}", point->GetMosterId(), point->GetMonsterLevel());
  }
  if (const auto* attack = dynamic_cast<const AMonsterAttack*>(&component)) return MonsterAttackProblem(*attack, rows);
  if (const auto* trap = dynamic_cast<const ATrap*>(&component)) {
    if (trap->GetId() == 0 || table::RowEx::GetRowHit(store, trap->GetId(), trap->GetLevel()).IsValid())
      return std::nullopt;
    return fmt::format("there is no hit row with Id {} and Level {}", trap->GetId(), trap->GetLevel());
  }
  if (const auto* consumer = dynamic_cast<const AConsumer*>(&component))
    return CurrencyProblem(rows, consumer->GetItemId(), consumer->GetItemLevel());
  if (const auto* exchanger = dynamic_cast<const AExchanger*>(&component)) {
    if (const auto problem = CurrencyProblem(rows, exchanger->Input.ItemId, exchanger->Input.ItemLevel))
      return "Input: " + *problem;
    if (const auto problem = CurrencyProblem(rows, exchanger->Output.ItemId, exchanger->Output.ItemLevel))
      return "Output: " + *problem;
    return std::nullopt;
  }
  if (const auto* chest = dynamic_cast<const ATreasureChest*>(&component)) {
    const RewardData& reward = chest->GetAdRewardData();
    return ItemProblem(rows, reward.ItemCategory, reward.ItemId, reward.ItemLevel);
  }
  if (const auto* stage = dynamic_cast<const AStage*>(&component)) return StageProblem(*stage, rows);
  if (const auto* spawner = dynamic_cast<const ASpawner*>(&component)) return SpawnerProblem(*spawner, rows);
  if (const auto* speech = dynamic_cast<const ATriggerSpeech*>(&component))
    return LineProblem(rows, SpeechType::Trigger, speech->Id);
  if (const auto* npc = dynamic_cast<const ANPC*>(&component)) return LineProblem(rows, SpeechType::NPC, npc->Id);
  return std::nullopt;
}

}  // namespace check
