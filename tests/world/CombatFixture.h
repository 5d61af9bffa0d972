#pragma once

#include "support/GameTest.h"
#include "world/camera/ACamera.h"
#include "world/hero/APlayer.h"
#include "world/hero/CPlayer.h"
#include "world/monsters/AMonster.h"
#include "world/monsters/CMonster.h"

// The whole game on an open floor, with round figures in place of the shipped combat tables.
// The hero has 100 health, walks 3 units a second, sees 3 units far, and its starting skill deals nothing.
class CombatFixture : public GameTest {
 protected:
  // Ids of hit rows, all of level 1. Each deals 10, but for the lethal one.
  static constexpr int kPlain = 50, kPush = 51, kPushAndStun = 52, kLongSlow = 53, kShortSlow = 54, kLethal = 55;
  // Ids of skills. Those that attack strike the nearest monster once a second for 1 (the second for 100 at level 2).
  // The second lucky mark acts only during the fever.
  static constexpr int kJab = 3, kPoke = 4, kPower = 5, kVenom = 6, kRot = 7, kLucky = 8, kFeverSkill = 9,
                       kFeverLucky = 10;

  CombatFixture();

  // Plays from a record with these skills, until the hero's first moment of safety is over.
  void Start(std::initializer_list<int> skills = {});
  // A monster of 1000 health that stands still unless `row` gives it a speed, past its entrance.
  // `attacks` is JSON for the "Children" of its template; it counts the first time only.
  controller::CMonster* Spawn(engine::Vec2 at, const std::string& attacks = "{}", table::RowMonster row = {});

  static controller::CPlayer& Hero() { return *controller::CPlayer::Current; }
  static actor::APlayer& HeroActor() { return *actor::APlayer::Current(); }
  static actor::ACamera& Camera() { return *actor::ACamera::Current(); }
  static actor::AMonster& ActorOf(const controller::CMonster* monster) { return *monster->GetActor<actor::AMonster>(); }
  static int HealthOf(const controller::CCharacter* character) { return character->healthable->Health(); }
  static float Zoom();
  static void FillFeverGauge();
};
