#pragma once

#include "engine/base/Enum.h"

// Tables and saves hold these by number, so the order is fixed.

// Currency 1 is the coins, by level bronze, silver and gold; 2 is learning time; the others belong to a stage.
enum class ItemCatetory { Currency = 1, Skill, Costume };
engine::EnumTable EnumNames(ItemCatetory);

namespace table {

enum class SkillType {
  None,
  Emit,
  Explosion,
  AttachHit,
  ChangeProjectile,
  ChangeEmit,
  ChangeHit,
  ChangeThrow,
  StatUp,
  Laser,
  Summon,
  Hit,
  Throw,
  Lucky,
  Melee
};
engine::EnumTable EnumNames(SkillType);

// How a shot or a throw is aimed.
enum class Direction { None, LookAt, Near, Random, Around, Self };
engine::EnumTable EnumNames(Direction);

// What each shot of an emit produces.
enum class EmitType { Projectile, Hit, Explosion };
engine::EnumTable EnumNames(EmitType);

enum class ProjectileType { None, Straight, Reflect, Ball };
engine::EnumTable EnumNames(ProjectileType);

// What a contact does besides delivering its hit.
enum class HitType { None, Hit, Explosion };
engine::EnumTable EnumNames(HitType);

enum class LaserTarget { None, Near, Random };
engine::EnumTable EnumNames(LaserTarget);

enum class StatType { AttackPower, AttackSpeed, AttackRange, MoveSpeed, Health, HealthRecovery, Lucky };
engine::EnumTable EnumNames(StatType);

enum class LuckyType { Hit };
engine::EnumTable EnumNames(LuckyType);

// How a price is paid. A costume with an Owned row is the player's from the start.
enum class CostCategory { Buy = 1, Levelup, BuyByAd, Owned, BeginnerQuest };
engine::EnumTable EnumNames(CostCategory);

enum class QuestType { DayClear, Login, StageClear, KillMonster, LevelUp, LearnSkill, OpenChest, ViewAd, CoffeeTime };
engine::EnumTable EnumNames(QuestType);

enum class QuestRewardType { Gold, Costume };
engine::EnumTable EnumNames(QuestRewardType);

enum class SpeechType {
  Stage,
  MonsterAppear,
  MonsterAttack,
  MonsterDie,
  BossMeet,
  GetKey,
  EnterStage,
  Notify,
  Trigger,
  NPC,
  Costume,
  Guide
};
engine::EnumTable EnumNames(SpeechType);

enum class DropType { Must, Chance };
engine::EnumTable EnumNames(DropType);

enum class Language { US, KR, JP };
engine::EnumTable EnumNames(Language);

}  // namespace table
