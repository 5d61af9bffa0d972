/*
 * Checks that the rows and ids which table rows name are there in the other tables. CheckRowRules
 * runs the groups one after another, and the groups here hand EachRow a rule for one row type,
 * which gets a row and the tables and answers with a problem or nothing. A rule stops at its first
 * problem, so a second fault in the same row shows once the first is mended. ItemProblem and
 * DropProblem are lookups that other checks can call as well.
 */
#include "tools/check/RowRules.h"

#include "tables/RowEx.h"
#include "tables/localisation/RowText.h"
#include "tools/check/AttackRules.h"
#include "tools/check/EachRow.h"
#include "tools/check/References.h"
#include "ui/widgets/UIStatPages.h"

namespace check {
namespace {

using namespace table;

bool HasDrop(Store rows, int id) {
  return !RowEx::GetRowItemDrops(&rows, id, DropType::Must).empty() ||
         !RowEx::GetRowItemDrops(&rows, id, DropType::Chance).empty();
}

// A row that names a skill, and its level, as two fields.
std::optional<std::string> SkillProblem(Store rows, int id, int level) {
  return Missing(RowEx::GetRowSkill(&rows, id, level).IsValid(), "skill", id, level);
}

void CheckProgress(const Context& context) {
  EachRow<RowMonster>(context, [](const RowMonster& monster, Store rows) { return DropProblem(monster.Drop, rows); });
  EachRow<RowItemDrop>(context, [](const RowItemDrop& drop, Store rows) -> std::optional<std::string> {
    if (drop.ItemId == 0) return std::nullopt;  // a blank in the draw
    return ItemProblem(rows, drop.ItemCategory, drop.ItemId, drop.ItemLevel);
  });
  // The Id is fixed at 1 and the level comes from the row: DonationLevel 3 needs the Currency item
  // 1 at level 3. `MaxDonation` isn't looked at, so a stage without a donation needs the item too.
  EachRow<RowStage>(context, [](const RowStage& stage, Store rows) {
    return ItemProblem(rows, ItemCatetory::Currency, 1, stage.DonationLevel);
  });
  EachRow<RowCostume>(context, [](const RowCostume& costume, Store rows) -> std::optional<std::string> {
    if (!RowEx::GetRowCostumeStats(&rows, costume.Id, 1).IsValid()) return "it has no stats at level 1";
    if (!RowEx::GetRowCostumeFeverStats(&rows, costume.Id, 1).IsValid()) return "it has no fever stats at level 1";
    if (rows.GetRows<RowCost>([&](const RowCost& cost) { return cost.Id == costume.Id && cost.Level == 1; }).empty())
      return "it has no cost row at level 1, so it can be neither bought nor owned";
    return std::nullopt;
  });
  EachRow<RowCostumeStat>(context, [](const RowCostumeStat& stats, Store rows) -> std::optional<std::string> {
    // These rows belong to no costume that a hero wears, so they have to leave before the lookup
    // below, which would report them.
    if (stats.Id == ui::kStrongestStats || stats.Id == ui::kWeakestStats) return std::nullopt;
    if (!RowEx::GetRowCostume(&rows, stats.Id).IsValid()) return fmt::format("there is no costume {}", stats.Id);
    // The skill fields count only in a fever row; this rule doesn't look at them in the others.
    if (!stats.Fever) return std::nullopt;
    return SkillProblem(rows, stats.FeverSkillId, stats.FeverSkillLevel);
  });
  EachRow<RowCost>(context, [](const RowCost& cost, Store rows) -> std::optional<std::string> {
    if (cost.Id != RowCost::kHeroLevelId && !RowEx::GetRowCostume(&rows, cost.Id).IsValid())
      return fmt::format("Id {} is neither the hero's level nor a costume", cost.Id);
    if (cost.Category != CostCategory::Buy && cost.Category != CostCategory::Levelup) return std::nullopt;
    return ItemProblem(rows, ItemCatetory::Currency, cost.CurrencyId, cost.CurrencyLevel);
  });
  EachRow<RowBeginnerQuest>(context, [](const RowBeginnerQuest& quest, Store rows) -> std::optional<std::string> {
    if (quest.RewardType == QuestRewardType::Gold)
      return ItemProblem(rows, ItemCatetory::Currency, quest.RewardId, quest.RewardLevel);
    // Any type other than Gold ends up here, with RewardId taken as a costume's id, so a new kind
    // of reward needs its own branch above.
    if (RowEx::GetRowCostume(&rows, quest.RewardId).IsValid()) return std::nullopt;
    return fmt::format("the reward names no costume: {}", quest.RewardId);
  });
}

// A line belongs to the stage, the monster, the costume or the key of its id, by its kind.
void CheckLines(const Context& context) {
  EachRow<RowSpeechBubble>(context, [](const RowSpeechBubble& line, Store rows) -> std::optional<std::string> {
    const int id = line.Id;
    // Answers true or false where an owner can be looked up, and nothing where it can't, which
    // value_or(true) below lets pass. A new SpeechType falls to the default and goes unjudged
    // until it gets a case.
    const auto owner = [&]() -> std::optional<bool> {
      switch (line.SpeechType) {
        case SpeechType::EnterStage:
          return RowEx::GetRowStage(&rows, id).IsValid();
        case SpeechType::MonsterAppear:
        case SpeechType::MonsterDie:
        case SpeechType::BossMeet:
          return !rows.GetRows<RowMonster>([id](const RowMonster& monster) { return monster.Id == id; }).empty();
        case SpeechType::Costume:
          return RowEx::GetRowCostume(&rows, id).IsValid();
        case SpeechType::GetKey:
          return !rows.GetRows<RowItem>([id](const RowItem& item) { return item.Id == id && item.KeyItem; }).empty();
        default:
          return std::nullopt;  // spots, characters and attacks give their ids in templates and maps
      }
    }();
    if (owner.value_or(true)) return std::nullopt;
    const std::string kind{engine::EnumName(line.SpeechType)};
    // The test for empty comes first because front() on an empty string is undefined. EnterStage
    // gives "an EnterStage line", BossMeet "a BossMeet line".
    const bool vowel = !kind.empty() && std::string_view("AEIOU").find(kind.front()) != std::string_view::npos;
    return fmt::format("{} {} line with Id {} belongs to nothing", vowel ? "an" : "a", kind, id);
  });
}

// A text in one language only is a text that the others show as its key.
void CheckTextLanguages(const Context& context) {
  // The rule runs for each row, so a key with US and KR rows but none in JP is found wrong at
  // both.
  EachRow<RowText>(context, [](const RowText& text, Store rows) {
    return ReferenceProblem(engine::Refers::TextKey, text.Key, rows);
  });
}

}  // namespace

std::optional<std::string> ItemProblem(Store rows, ItemCatetory category, int id, int level) {
  if (RowEx::GetRowItem(&rows, category, id, level).IsValid()) return std::nullopt;
  return fmt::format("there is no item of category {} with Id {} and Level {}", engine::EnumName(category), id, level);
}

std::optional<std::string> DropProblem(int drop, Store rows) {
  // 0 is settled before any lookup, so a row without drops doesn't depend on the drop table having
  // loaded.
  if (drop == 0 || HasDrop(rows, drop)) return std::nullopt;
  return fmt::format("Drop names the drop table {}, which Tables/ItemDrop.json lacks", drop);
}

void CheckRowRules(const Context& context) {
  CheckAttackRows(context);
  CheckProgress(context);
  CheckLines(context);
  CheckTextLanguages(context);
}

}  // namespace check
