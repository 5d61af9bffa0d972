/*
 * Checks what a hit does to a character: damage, callbacks, push, stun, slow and flash, and how
 * the hero's detector keeps track of monsters. The monsters come from Spawn with 1000 health and
 * stand still, so health and position change through the hits that a test deals. In TakeHit calls
 * the object is the attacker and the argument is the target, while Hit is called on the target
 * itself.
 */
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "game/services/Materials.h"
#include "world/CombatFixture.h"
#include "world/characters/DDestroy.h"

namespace {

using controller::CMonster;
using CharacterTest = CombatFixture;

TEST_F(CharacterTest, DamageIsTheRowTimesTheMultiplierAndTheAttackersPower) {
  Start({kPower});
  CMonster* monster = Spawn({4, 0});
  Hero().TakeHit(monster, {kPlain, 1, {}, 5});
  // 10 from the row, times the multiplier 5, times a power of 1000 + 500 thousandths, makes 75.
  EXPECT_EQ(HealthOf(monster), 1000 - 75);

  // A bare character with no stats set up deals the row's 10 unchanged.
  auto* trap = FrameworkEx::Factory()->Alloc<controller::CCharacter>();
  trap->TakeHit(monster, {kPlain, 1});
  EXPECT_EQ(HealthOf(monster), 1000 - 85);

  Root().Pause(true);
  EXPECT_FALSE(monster->Hit(&Hero(), {kPlain, 1}));
  Root().Pause(false);
  Hero().TakeHit(nullptr, {kPlain, 1});
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("??????"));
  EXPECT_EQ(HealthOf(monster), 1000 - 85);
}

TEST_F(CharacterTest, AHitRowWithoutAnEffectAsksForNoneButAMissingRowAsksAllTheSame) {
  Start();
  CMonster* monster = Spawn({4, 0});
  Hero().TakeHit(monster, {kPlain, 1});
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  // Level 9 has no row, so there is no effect path to load, and the attempt shows up as an error.
  Hero().TakeHit(monster, {kPlain, 9});
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("LoadPrefab Failed Path Null"));
}

TEST_F(CharacterTest, ALethalHitTellsEveryoneInOrderAndDoesNotOverflow) {
  Start();
  CMonster* monster = Spawn({4, 0});
  std::string told;
  monster->OnUpdateHP = {monster, [&](int hp, int) { told += std::to_string(hp); }};
  monster->OnDie.Add({monster, [&] { told += " die"; }});
  monster->OnGiveDamage = {monster, [&] { told += " struck"; }};
  Hero().OnKill = {monster, [&] { told += " kill"; }};
  Hero().OnTakeDamage = {monster, [&] { told += " wounded"; }};

  // 2000000000 times 5 does not fit an int. An overflow could turn negative and heal the monster,
  // but the health must arrive as exactly 0.
  EXPECT_TRUE(monster->Hit(&Hero(), {kLethal, 1, {}, 5}));
  EXPECT_FALSE(monster->Hit(&Hero(), {kLethal, 1}));
  monster->Die(&Hero());
  // The second hit and the second death add nothing, and the hero's own wound callback stays
  // silent.
  EXPECT_EQ(told, "0 die kill struck");
  EXPECT_EQ(monster->Velocity(), engine::Vec3(0));
}

TEST_F(CharacterTest, APushDiesAwayAndAStunCancelsItAndHolds) {
  Start();
  // Standing on the left, the monster pushes the hero towards positive x.
  CMonster* monster = Spawn({-2, 0});
  monster->TakeHit(&Hero(), {kPush, 1});
  StepSeconds(2);
  const float pushedTo = Hero().Position().x;
  EXPECT_GT(pushedTo, 0.1f);
  EXPECT_LT(engine::Length(Hero().Velocity()), 0.01f);

  monster->TakeHit(&Hero(), {kPushAndStun, 1});
  Steer({1, 0});
  StepSeconds(0.9f);
  // This row has the same force as the last one, so staying put shows that the stun cancels the
  // push. It also holds against the lever.
  EXPECT_NEAR(Hero().Position().x, pushedTo, 0.01f);
  EXPECT_TRUE(HeroActor().Stun);
  StepSeconds(0.5f);
  EXPECT_GT(Hero().Position().x, pushedTo + 0.5f);
  EXPECT_FALSE(HeroActor().Stun);
}

TEST_F(CharacterTest, ASecondSlowReplacesTheTimeOfTheFirst) {
  Start();
  CMonster* monster = Spawn({4, 0});
  Hero().TakeHit(monster, {kLongSlow, 1});
  Step(2);
  Hero().TakeHit(monster, {kShortSlow, 1});
  EXPECT_EQ(monster->GetAttackSpeed(), 500);
  EXPECT_TRUE(ActorOf(monster).Slow);
  // Passes the 0.5 seconds of the second slow but not the 9 of the first, which would still be
  // running if the longer time won.
  StepSeconds(0.6f);
  EXPECT_EQ(monster->GetAttackSpeed(), 1000);
  EXPECT_FALSE(ActorOf(monster).Slow);
}

TEST_F(CharacterTest, TheFlashEndsInTheLookOfTheHealthLeft) {
  Start();
  CMonster* monster = Spawn({4, 0});
  // Each hit deals 400, so two leave 200 of 1000. The second lands during the flash of the first
  // and must not make the flash material the one it returns to.
  Hero().TakeHit(monster, {kPlain, 1, {}, 40});
  Step(2);
  Hero().TakeHit(monster, {kPlain, 1, {}, 40});
  EXPECT_EQ(ActorOf(monster).Renderer->Material, Materials::Get().Damaged);
  StepSeconds(1);
  EXPECT_EQ(ActorOf(monster).Renderer->Material, Materials::Get().HP_Deadly);
  EXPECT_EQ(ActorOf(monster).GetNode()->LocalScale(), engine::Vec3(1));
}

TEST_F(CharacterTest, TheDetectorKnowsOnlyTheLivingWhoAreInRangeNow) {
  Start();
  actor::ACharacterDetector& detector = *HeroActor().CharacterDetector;
  CMonster* far = Spawn({2.5f, 0});
  CMonster* near = Spawn({-1.5f, 0});
  Step(2);
  EXPECT_EQ(detector.GetNearCharacter(), near);
  near->Die(nullptr);
  // No step comes between the death and this question, so the dead must be left out at once.
  EXPECT_EQ(detector.GetNearCharacter(), far);
  far->SetPosition({4.5f, 0, 0});
  Step(2);
  EXPECT_FALSE(detector.HasCharacter());

  // Waits for the pool to take the monster back, so that the next spawn reuses the same object. A
  // stale entry would then show it as in range although it stands at 4.5.
  ASSERT_TRUE(StepUntil([&] { return !near->IsAlloc; }));
  ASSERT_EQ(Spawn({-4.5f, 0}), near);
  EXPECT_EQ(detector.GetRandomCharacter(), nullptr);
}

// A character can go back to its pool without dying, and the detector asked before its exit is told must not hold it.
TEST_F(CharacterTest, TheDetectorDropsACharacterThatWentBackToItsPoolWithoutDying) {
  Start();
  actor::ACharacterDetector& detector = *HeroActor().CharacterDetector;
  CMonster* monster = Spawn({2, 0});
  Step(2);
  ASSERT_TRUE(detector.HasCharacter());
  doing::DDestroy().Doing(0, monster);
  EXPECT_FALSE(detector.HasCharacter());
  EXPECT_EQ(detector.GetNearCharacter(), nullptr);
}

}  // namespace
