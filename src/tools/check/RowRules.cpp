#include "tools/check/RowRules.h"

#include <functional>

#include "tables/RowContainer.h"
#include "tables/RowEx.h"
#include "tables/localisation/RowText.h"
#include "tools/check/References.h"
#include "ui/widgets/UIStatPages.h"

namespace check {
namespace {

using namespace table;
using Store = const RowContainer&;

template <class Row>
using RowCheck = std::function<std::optional<std::string>(const Row&, Store)>;

// Runs a check on every row of a table; a problem is placed by the row's index in the file, and its key.
template <class Row>
void EachRow(const Context& context, const RowCheck<Row>& check) {
  const auto rows = context.Rows.GetRows<Row>();
  for (size_t i = 0; i < rows.size(); ++i)
    if (const auto problem = check(rows[i], context.Rows)) {
      std::string key;
      if constexpr (requires { rows[i].Level; })
        key = fmt::format(" (Id {}, Level {})", rows[i].Id, rows[i].Level);
      else if constexpr (requires { rows[i].Id; })
        key = fmt::format(" (Id {})", rows[i].Id);
      context.Found.Add(fmt::format("Tables/{}.json: [{}]{}", core::ShortName<Row>().substr(3), i, key), *problem);
    }
}

std::optional<std::string> Missing(bool found, std::string_view what, int id, int level) {
  if (found) return std::nullopt;
  return fmt::format("there is no {} row with Id {} and Level {}", what, id, level);
}

bool HasDrop(Store rows, int id) {
  return !RowEx::GetRowItemDrops(&rows, id, DropType::Must).empty() ||
         !RowEx::GetRowItemDrops(&rows, id, DropType::Chance).empty();
}

std::optional<std::string> DropProblem(int drop, Store rows) {
  if (drop == 0 || HasDrop(rows, drop)) return std::nullopt;
  return fmt::format("Drop names the drop table {}, which Tables/ItemDrop.json lacks", drop);
}

// Whichever of these fails first.
std::optional<std::string> First(std::initializer_list<std::optional<std::string>> problems) {
  for (const auto& problem : problems)
    if (problem) return problem;
  return std::nullopt;
}

std::optional<std::string> HitProblem(Store rows, int id, int level) {
  return Missing(RowEx::GetRowHit(&rows, id, level).IsValid(), "hit", id, level);
}

std::optional<std::string> ExplosionProblem(Store rows, int id, int level) {
  return Missing(RowEx::GetRowExplosion(&rows, id, level).Id != 0, "explosion", id, level);
}

// A row that names a skill, and its level, as two fields.
std::optional<std::string> SkillProblem(Store rows, int id, int level) {
  return Missing(RowEx::GetRowSkill(&rows, id, level).IsValid(), "skill", id, level);
}

// A skill's icon is also the key of its name and, with "Desc", of its description.
std::optional<std::string> SkillTextProblem(const RowSkill& skill, Store rows) {
  Problems texts;
  const Context context{rows, texts};
  for (const std::string& key : {std::string(skill.Icon), std::string(skill.Icon) + "Desc"})
    if (const auto problem = ReferenceProblem(engine::Refers::TextKey, key, context)) return "Icon: " + *problem;
  return std::nullopt;
}

void CheckAttacks(const Context& context) {
  EachRow<RowSkill>(context, [](const RowSkill& skill, Store rows) {
    return First({AttackProblem(skill, rows), SkillTextProblem(skill, rows)});
  });
  EachRow<RowEmit>(context, [](const RowEmit& emit, Store rows) -> std::optional<std::string> {
    // An emit that stands in for another fires the bodies of the one it replaces.
    if (!rows.GetRows<RowChangeEmit>([&](const RowChangeEmit& change) { return change.Id == emit.Id; }).empty())
      return std::nullopt;
    const int id = emit.Id, level = emit.Level;
    if (emit.EmitType == EmitType::Projectile)
      return Missing(RowEx::GetRowProjectile(&rows, id, level).Id != 0, "projectile", id, level);
    return emit.EmitType == EmitType::Hit ? HitProblem(rows, id, level) : ExplosionProblem(rows, id, level);
  });
  EachRow<RowProjectile>(context, [](const RowProjectile& shot, Store rows) {
    return First({HitProblem(rows, shot.Id, shot.Level),
                  shot.HitType == HitType::Explosion ? ExplosionProblem(rows, shot.Id, shot.Level) : std::nullopt});
  });
  EachRow<RowExplosion>(context,
                        [](const RowExplosion& blast, Store rows) { return HitProblem(rows, blast.Id, blast.Level); });
  EachRow<RowLaser>(context, [](const RowLaser& beam, Store rows) { return HitProblem(rows, beam.Id, beam.Level); });
  EachRow<RowThrow>(context, [](const RowThrow& lob, Store rows) { return ExplosionProblem(rows, lob.Id, lob.Level); });
  EachRow<RowAttachHit>(context, [](const RowAttachHit& attached, Store rows) {
    const bool hits = !rows.GetRows<RowHit>([&](const RowHit& hit) { return hit.Id == attached.AttachId; }).empty();
    return First({attached.HitType == HitType::Explosion ? ExplosionProblem(rows, attached.Id, attached.Level)
                                                         : HitProblem(rows, attached.Id, attached.Level),
                  hits ? std::nullopt : std::optional(fmt::format("AttachId names no hit: {}", attached.AttachId))});
  });
  EachRow<RowChangeEmit>(context, [](const RowChangeEmit& change, Store rows) {
    return Missing(RowEx::GetRowEmit(&rows, change.Id, change.Level).Id != 0, "emit", change.Id, change.Level);
  });
  EachRow<RowChangeProjectile>(context, [](const RowChangeProjectile& change, Store rows) {
    return Missing(RowEx::GetRowProjectile(&rows, change.Id, change.Level).Id != 0, "projectile", change.Id,
                   change.Level);
  });
  EachRow<RowLucky>(context, [](const RowLucky& lucky, Store rows) { return DropProblem(lucky.Drop, rows); });
}

void CheckProgress(const Context& context) {
  EachRow<RowMonster>(context, [](const RowMonster& monster, Store rows) { return DropProblem(monster.Drop, rows); });
  EachRow<RowItemDrop>(context, [](const RowItemDrop& drop, Store rows) -> std::optional<std::string> {
    if (drop.ItemId == 0) return std::nullopt;  // a blank in the draw
    return ItemProblem(rows, drop.ItemCategory, drop.ItemId, drop.ItemLevel);
  });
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
    if (stats.Id == ui::kStrongestStats || stats.Id == ui::kWeakestStats) return std::nullopt;
    if (!RowEx::GetRowCostume(&rows, stats.Id).IsValid()) return fmt::format("there is no costume {}", stats.Id);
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
    if (RowEx::GetRowCostume(&rows, quest.RewardId).IsValid()) return std::nullopt;
    return fmt::format("the reward names no costume: {}", quest.RewardId);
  });
}

// A text in one language only is a text that the others show as its key.
void CheckTextLanguages(const Context& context) {
  EachRow<RowText>(context, [](const RowText& text, Store rows) {
    Problems missing;
    return ReferenceProblem(engine::Refers::TextKey, text.Key, {rows, missing});
  });
}

}  // namespace

std::optional<std::string> AttackProblem(const RowSkill& skill, Store rows) {
  const int id = skill.Id, level = skill.Level;
  const RowEx::Store store = &rows;
  switch (skill.SkillType) {
    case SkillType::Emit:
      return Missing(RowEx::GetRowEmit(store, id, level).Id != 0, "emit", id, level);
    case SkillType::Explosion:
      return ExplosionProblem(rows, id, level);
    case SkillType::Laser:
      return Missing(RowEx::GetRowLaser(store, id, level).Id != 0, "laser", id, level);
    case SkillType::Summon:
      return Missing(RowEx::GetRowSummon(store, id, level).Id != 0, "summon", id, level);
    case SkillType::Throw:
      return Missing(RowEx::GetRowThrow(store, id, level).Id != 0, "throw", id, level);
    case SkillType::StatUp:
      return Missing(RowEx::GetRowStatUp(store, id, level).Id != 0, "stat-up", id, level);
    case SkillType::AttachHit:
      return Missing(RowEx::GetRowAttachHit(store, id, level).Id != 0, "attached hit", id, level);
    case SkillType::ChangeEmit:
      return Missing(RowEx::GetRowChangeEmit(store, id, level).Id != 0, "emit change", id, level);
    case SkillType::ChangeProjectile:
      return Missing(RowEx::GetRowChangeProjectile(store, id, level).Id != 0, "projectile change", id, level);
    case SkillType::Lucky:
      return Missing(RowEx::GetRowLucky(store, id, level).Id != 0, "lucky", id, level);
    case SkillType::None:  // a monster's touch, which deals its hit row itself
    case SkillType::Hit:
    case SkillType::Melee:
      return HitProblem(rows, id, level);
    default:
      return std::nullopt;
  }
}

std::optional<std::string> ItemProblem(Store rows, ItemCatetory category, int id, int level) {
  if (RowEx::GetRowItem(&rows, category, id, level).IsValid()) return std::nullopt;
  return fmt::format("there is no item of category {} with Id {} and Level {}", engine::EnumName(category), id, level);
}

void CheckRowRules(const Context& context) {
  CheckAttacks(context);
  CheckProgress(context);
  CheckTextLanguages(context);
}

}  // namespace check
