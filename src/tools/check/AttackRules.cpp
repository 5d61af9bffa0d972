/*
 * Checks that every attack finds the rows it needs under its own Id and Level. CheckAttackRows
 * runs rules over each table through EachRow, and AttackProblem picks the table that a skill's
 * type calls for. Each rule looks one step ahead, and the rules for the next table carry on from
 * there. A rule answers nothing when the row is there and a sentence when it is not.
 */
#include "tools/check/AttackRules.h"

#include "tables/RowEx.h"
#include "tools/check/EachRow.h"
#include "tools/check/References.h"
#include "tools/check/RowRules.h"

namespace check {
namespace {

using namespace table;

// Store is a reference to the container here, while the RowEx lookups take its address.
std::optional<std::string> HitProblem(Store rows, int id, int level) {
  return Missing(RowEx::GetRowHit(&rows, id, level).IsValid(), "hit", id, level);
}

// A lookup that finds no row is recognised by an Id of 0 in its answer.
std::optional<std::string> ExplosionProblem(Store rows, int id, int level) {
  return Missing(RowEx::GetRowExplosion(&rows, id, level).Id != 0, "explosion", id, level);
}

// A skill's icon is also the key of its name and, with "Desc", of its description.
std::optional<std::string> SkillTextProblem(const RowSkill& skill, Store rows) {
  // An Icon of "Fireball" needs the text keys "Fireball" and "FireballDesc". The first one that
  // fails is reported and ends the loop.
  for (const std::string& key : {std::string(skill.Icon), std::string(skill.Icon) + "Desc"})
    if (const auto problem = ReferenceProblem(engine::Refers::TextKey, key, rows)) return "Icon: " + *problem;
  return std::nullopt;
}

}  // namespace

void CheckAttackRows(const Context& context) {
  EachRow<RowSkill>(context, AttackProblem, SkillTextProblem);
  // The exemption goes by Id alone: one change row with Id 101, at any level, frees the emits 101
  // of every level from this rule.
  EachRow<RowEmit>(context, [](const RowEmit& emit, Store rows) -> std::optional<std::string> {
    // An emit that stands in for another fires the bodies of the one it replaces.
    if (!rows.GetRows<RowChangeEmit>([&](const RowChangeEmit& change) { return change.Id == emit.Id; }).empty())
      return std::nullopt;
    const int id = emit.Id, level = emit.Level;
    if (emit.EmitType == EmitType::Projectile)
      return Missing(RowEx::GetRowProjectile(&rows, id, level).Id != 0, "projectile", id, level);
    // Whatever is neither Projectile nor Hit is held to need an explosion row, so a new EmitType
    // would land there too.
    return emit.EmitType == EmitType::Hit ? HitProblem(rows, id, level) : ExplosionProblem(rows, id, level);
  });
  // Every projectile needs a hit row, and one of type Explosion needs an explosion row as well.
  // These are two separate rules, so a projectile that lacks both rows gets two problems.
  EachRow<RowProjectile>(
      context, [](const RowProjectile& shot, Store rows) { return HitProblem(rows, shot.Id, shot.Level); },
      [](const RowProjectile& shot, Store rows) {
        return shot.HitType == HitType::Explosion ? ExplosionProblem(rows, shot.Id, shot.Level) : std::nullopt;
      });
  EachRow<RowExplosion>(context,
                        [](const RowExplosion& blast, Store rows) { return HitProblem(rows, blast.Id, blast.Level); });
  EachRow<RowLaser>(context, [](const RowLaser& beam, Store rows) { return HitProblem(rows, beam.Id, beam.Level); });
  // Throw 7 at level 2 needs explosion 7 at level 2; the rule for RowExplosion then asks for hit 7
  // at level 2.
  EachRow<RowThrow>(context, [](const RowThrow& lob, Store rows) { return ExplosionProblem(rows, lob.Id, lob.Level); });
  EachRow<RowAttachHit>(
      context,
      [](const RowAttachHit& attached, Store rows) {
        return attached.HitType == HitType::Explosion ? ExplosionProblem(rows, attached.Id, attached.Level)
                                                      : HitProblem(rows, attached.Id, attached.Level);
      },
      [](const RowAttachHit& attached, Store rows) -> std::optional<std::string> {
        // AttachId carries no level, so a hit with that Id at any level is enough.
        if (!rows.GetRows<RowHit>([&](const RowHit& hit) { return hit.Id == attached.AttachId; }).empty())
          return std::nullopt;
        return fmt::format("AttachId names no hit: {}", attached.AttachId);
      });
  // The row's own key names the emit that steps in, so that emit must exist at the same level as
  // the change.
  EachRow<RowChangeEmit>(context, [](const RowChangeEmit& change, Store rows) {
    return Missing(RowEx::GetRowEmit(&rows, change.Id, change.Level).Id != 0, "emit", change.Id, change.Level);
  });
  EachRow<RowChangeProjectile>(context, [](const RowChangeProjectile& change, Store rows) {
    return Missing(RowEx::GetRowProjectile(&rows, change.Id, change.Level).Id != 0, "projectile", change.Id,
                   change.Level);
  });
  EachRow<RowLucky>(context, [](const RowLucky& lucky, Store rows) { return DropProblem(lucky.Drop, rows); });
}

// Also used for the RowSkill inside a monster's attack component. Only the first row is looked
// for: an Emit skill 101 at level 3 passes once emit 101 at level 3 exists, and whether that emit
// has its projectile is for the RowEmit rule.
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
    // A type without a case passes unchecked, so a new SkillType with a table of its own needs a
    // case here.
    default:
      return std::nullopt;
  }
}

}  // namespace check
