/*
 * Pairs the values of each table enum with their names, in one EnumNames overload per enum. The
 * argument is unnamed and unused: its type alone selects the overload. The arrays are static, so
 * they outlive the call that hands them out. Nothing ties a list to the declaration of its enum,
 * so a value added there needs an entry here too.
 */
#include "tables/Enums.h"

// This enum is global, so its overload stands outside the namespace; argument-dependent lookup
// finds each overload beside its own enum.
engine::EnumTable EnumNames(ItemCatetory) {
  using enum ItemCatetory;
  // Numbering starts at 1, so a value-initialised ItemCatetory, which is 0, has no entry.
  static constexpr engine::EnumEntry kNames[] = {{Currency, "Currency"}, {Skill, "Skill"}, {Costume, "Costume"}};
  return kNames;
}

namespace table {

// The using declaration holds for this function only, which lets the same short name mean another
// enumerator in each overload: Hit is 11 here and 1 in HitType.
engine::EnumTable EnumNames(SkillType) {
  using enum SkillType;
  // Each entry carries its own value, so the number comes from the declaration and not from the
  // place in this list. None is 0 and Melee is 14.
  static constexpr engine::EnumEntry kNames[] = {{None, "None"},
                                                 {Emit, "Emit"},
                                                 {Explosion, "Explosion"},
                                                 {AttachHit, "AttachHit"},
                                                 {ChangeProjectile, "ChangeProjectile"},
                                                 {ChangeEmit, "ChangeEmit"},
                                                 {ChangeHit, "ChangeHit"},
                                                 {ChangeThrow, "ChangeThrow"},
                                                 {StatUp, "StatUp"},
                                                 {Laser, "Laser"},
                                                 {Summon, "Summon"},
                                                 {Hit, "Hit"},
                                                 {Throw, "Throw"},
                                                 {Lucky, "Lucky"},
                                                 {Melee, "Melee"}};
  return kNames;
}

engine::EnumTable EnumNames(Direction) {
  using enum Direction;
  // Near and Random are 2 and 3 here but 1 and 2 in LaserTarget, so a number cannot be carried
  // over from one to the other.
  static constexpr engine::EnumEntry kNames[] = {{None, "None"},     {LookAt, "LookAt"}, {Near, "Near"},
                                                 {Random, "Random"}, {Around, "Around"}, {Self, "Self"}};
  return kNames;
}

engine::EnumTable EnumNames(EmitType) {
  using enum EmitType;
  // There is no None: 0 is Projectile. Hit and Explosion are 1 and 2, as in HitType, where 0 means
  // None.
  static constexpr engine::EnumEntry kNames[] = {{Projectile, "Projectile"}, {Hit, "Hit"}, {Explosion, "Explosion"}};
  return kNames;
}

engine::EnumTable EnumNames(ProjectileType) {
  using enum ProjectileType;
  // A zero value is None, unlike in EmitType, where zero already names a product.
  static constexpr engine::EnumEntry kNames[] = {
      {None, "None"}, {Straight, "Straight"}, {Reflect, "Reflect"}, {Ball, "Ball"}};
  return kNames;
}

engine::EnumTable EnumNames(HitType) {
  using enum HitType;
  static constexpr engine::EnumEntry kNames[] = {{None, "None"}, {Hit, "Hit"}, {Explosion, "Explosion"}};
  return kNames;
}

engine::EnumTable EnumNames(LaserTarget) {
  using enum LaserTarget;
  static constexpr engine::EnumEntry kNames[] = {{None, "None"}, {Near, "Near"}, {Random, "Random"}};
  return kNames;
}

engine::EnumTable EnumNames(StatType) {
  using enum StatType;
  // Zero is AttackPower, so this enum has no value for the absence of a stat. Lucky is 6 here and
  // 13 in SkillType.
  static constexpr engine::EnumEntry kNames[] = {{AttackPower, "AttackPower"},
                                                 {AttackSpeed, "AttackSpeed"},
                                                 {AttackRange, "AttackRange"},
                                                 {MoveSpeed, "MoveSpeed"},
                                                 {Health, "Health"},
                                                 {HealthRecovery, "HealthRecovery"},
                                                 {Lucky, "Lucky"}};
  return kNames;
}

engine::EnumTable EnumNames(LuckyType) {
  using enum LuckyType;
  // With a single value, numbered 0, a zeroed field reads as Hit.
  static constexpr engine::EnumEntry kNames[] = {{Hit, "Hit"}};
  return kNames;
}

engine::EnumTable EnumNames(CostCategory) {
  using enum CostCategory;
  // Counted from 1 up to BeginnerQuest at 5, so 0 matches no entry.
  static constexpr engine::EnumEntry kNames[] = {
      {Buy, "Buy"}, {Levelup, "Levelup"}, {BuyByAd, "BuyByAd"}, {Owned, "Owned"}, {BeginnerQuest, "BeginnerQuest"}};
  return kNames;
}

engine::EnumTable EnumNames(QuestType) {
  using enum QuestType;
  // DayClear is 0 and CoffeeTime is 8. The red dot poll identifies a quest by its day together
  // with this type.
  static constexpr engine::EnumEntry kNames[] = {
      {DayClear, "DayClear"},       {Login, "Login"},     {StageClear, "StageClear"},
      {KillMonster, "KillMonster"}, {LevelUp, "LevelUp"}, {LearnSkill, "LearnSkill"},
      {OpenChest, "OpenChest"},     {ViewAd, "ViewAd"},   {CoffeeTime, "CoffeeTime"}};
  return kNames;
}

engine::EnumTable EnumNames(QuestRewardType) {
  using enum QuestRewardType;
  // Costume is 1 here but 3 in ItemCatetory, so turning a reward into an item category takes a
  // mapping and not a cast.
  static constexpr engine::EnumEntry kNames[] = {{Gold, "Gold"}, {Costume, "Costume"}};
  return kNames;
}

engine::EnumTable EnumNames(SpeechType) {
  using enum SpeechType;
  // Stage is 0 and Guide is 11; Costume, at 10, is a third number for that name, after those in
  // ItemCatetory and QuestRewardType.
  static constexpr engine::EnumEntry kNames[] = {{Stage, "Stage"},
                                                 {MonsterAppear, "MonsterAppear"},
                                                 {MonsterAttack, "MonsterAttack"},
                                                 {MonsterDie, "MonsterDie"},
                                                 {BossMeet, "BossMeet"},
                                                 {GetKey, "GetKey"},
                                                 {EnterStage, "EnterStage"},
                                                 {Notify, "Notify"},
                                                 {Trigger, "Trigger"},
                                                 {NPC, "NPC"},
                                                 {Costume, "Costume"},
                                                 {Guide, "Guide"}};
  return kNames;
}

engine::EnumTable EnumNames(DropType) {
  using enum DropType;
  // Zero is Must. DropRoll fetches the two kinds separately: every Must row drops, while the
  // Chance rows share one draw.
  static constexpr engine::EnumEntry kNames[] = {{Must, "Must"}, {Chance, "Chance"}};
  return kNames;
}

engine::EnumTable EnumNames(Language) {
  using enum Language;
  // US is 0, so it is also what a value-initialised Language holds.
  static constexpr engine::EnumEntry kNames[] = {{US, "US"}, {KR, "KR"}, {JP, "JP"}};
  return kNames;
}

}  // namespace table
