/*
 * Checks the ids that components of stages and monsters carry against the loaded tables.
 * CheckComponentRows finds the component's type by a chain of casts and hands one or more rules to
 * Context::Judge, together with the place to report. The helpers above it hold the rules; each
 * answers nothing or one sentence, and a prefix such as "Conditions: " says which field is meant.
 */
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
  // One row under the key is enough. Its Key is not looked at, so a "None" row, which is a
  // silence, counts as well.
  if (id == 0 || !rows.GetRowsByKey<table::RowSpeechBubble>(key).empty()) return std::nullopt;
  return fmt::format("there is no {} line with Id {} in Tables/SpeechBubble.json", engine::EnumName(type), id);
}

// A template that others extend leaves its ids at 0.
std::optional<std::string> MonsterAttackProblem(const actor::AMonsterAttack& attack, const RowContainer& rows) {
  if (attack.RowSkill.Id == 0) return std::nullopt;
  if (const auto problem = AttackProblem(attack.RowSkill, rows)) return "RowSkill: " + *problem;
  return std::nullopt;
}

// Only AMonsterAttackUse has a SpeechId; any other attack has no line to check.
std::optional<std::string> MonsterLineProblem(const actor::AMonsterAttack& attack, const RowContainer& rows) {
  const auto* use = dynamic_cast<const actor::AMonsterAttackUse*>(&attack);
  return use ? LineProblem(rows, SpeechType::MonsterAttack, use->SpeechId) : std::nullopt;
}

// Stops at the first currency without a row, so a stage yields at most one problem from this rule.
std::optional<std::string> StageProblem(const actor::AStage& stage, const RowContainer& rows) {
  for (const actor::StageCurreny& currency : stage.GetStageCurrencys())
    if (const auto problem = CurrencyProblem(rows, currency.Id, currency.Level)) return "StageCurrencys: " + *problem;
  return std::nullopt;
}

// A condition names its own item category, unlike a stage's currencies, which are looked up as
// Currency.
std::optional<std::string> SpawnerProblem(const actor::ASpawner& spawner, const RowContainer& rows) {
  for (const actor::Condition& condition : spawner.Conditions)
    if (const auto problem = ItemProblem(rows, condition.ItemCatetory, condition.ItemId, condition.ItemLevel))
      return "Conditions: " + *problem;
  return std::nullopt;
}

}  // namespace

// The first cast that succeeds takes the component and the rest are not tried. A branch for a type
// that derives from one already listed must therefore stand before its base.
void CheckComponentRows(const engine::Component& component, const std::string& place, const Context& context) {
  using namespace actor;
  const RowContainer& rows = context.Rows;
  // Lookups belong inside the rule, not before it: Judge can then set aside a rule whose table did
  // not load and still run the others.
  const auto judge = [&](auto rule) { context.Judge(place, rule); };
  if (const auto* point = dynamic_cast<const ASpawnPoint*>(&component)) {
    judge([&]() -> std::optional<std::string> {
      // There is no exemption for 0 here: a spawn point without a monster id is a problem.
      if (table::RowEx::GetRowMonster(&rows, point->GetMosterId(), point->GetMonsterLevel()).Id != 0)
        return std::nullopt;
      return fmt::format("there is no monster {} at level {}", point->GetMosterId(), point->GetMonsterLevel());
    });
  } else if (const auto* attack = dynamic_cast<const AMonsterAttack*>(&component)) {
    // The attack's rows and its spoken line are in different tables, so they are two rules and a
    // missing speech table does not hide a missing attack row.
    judge([&] { return MonsterAttackProblem(*attack, rows); });
    judge([&] { return MonsterLineProblem(*attack, rows); });
  } else if (const auto* trap = dynamic_cast<const ATrap*>(&component)) {
    judge([&]() -> std::optional<std::string> {
      // A trap with Id 0 names no hit row and passes.
      if (trap->GetId() == 0 || table::RowEx::GetRowHit(&rows, trap->GetId(), trap->GetLevel()).IsValid())
        return std::nullopt;
      return fmt::format("there is no hit row with Id {} and Level {}", trap->GetId(), trap->GetLevel());
    });
  } else if (const auto* consumer = dynamic_cast<const AConsumer*>(&component)) {
    judge([&] { return CurrencyProblem(rows, consumer->GetItemId(), consumer->GetItemLevel()); });
  } else if (const auto* exchanger = dynamic_cast<const AExchanger*>(&component)) {
    // Each side is judged by itself, so Input and Output can both be reported, each under its
    // name.
    for (const auto& [name, side] : {std::pair{"Input", &exchanger->Input}, std::pair{"Output", &exchanger->Output}})
      judge([&]() -> std::optional<std::string> {
        if (const auto problem = CurrencyProblem(rows, side->ItemId, side->ItemLevel))
          return fmt::format("{}: {}", name, *problem);
        return std::nullopt;
      });
  } else if (const auto* chest = dynamic_cast<const ATreasureChest*>(&component)) {
    // The reward brings its own category, so it may be any kind of item and not just a currency.
    const RewardData& reward = chest->GetAdRewardData();
    judge([&] { return ItemProblem(rows, reward.ItemCategory, reward.ItemId, reward.ItemLevel); });
  } else if (const auto* stage = dynamic_cast<const AStage*>(&component)) {
    judge([&] { return StageProblem(*stage, rows); });
  } else if (const auto* spawner = dynamic_cast<const ASpawner*>(&component)) {
    judge([&] { return SpawnerProblem(*spawner, rows); });
  } else if (const auto* speech = dynamic_cast<const ATriggerSpeech*>(&component)) {
    judge([&] { return LineProblem(rows, SpeechType::Trigger, speech->Id); });
  } else if (const auto* npc = dynamic_cast<const ANPC*>(&component)) {
    judge([&] { return LineProblem(rows, SpeechType::NPC, npc->Id); });
  }
}

}  // namespace check
