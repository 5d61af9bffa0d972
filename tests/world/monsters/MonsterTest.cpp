/*
 * Follows monsters through patrol, chase, the way home, freezing and death by moving the hero
 * about and letting frames pass. Hits and deaths are set off directly, and the results are read
 * from the controller's position, health and doings and from the actor's colour, shape and body. A
 * monster counts as released once IsAlloc is false, so the death tests wait for that and not just
 * for the fade.
 */
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "world/CombatFixture.h"
#include "world/monsters/DMonsterChase.h"
#include "world/monsters/DMonsterPatrol.h"

namespace {

using controller::CMonster;

class MonsterTest : public CombatFixture {
 protected:
  void SetUp() override { Start(); }
  CMonster* SpawnWalker(engine::Vec2 at, bool boss = false) {
    table::RowMonster row;
    row.Speed = 2000;
    row.Boss = boss;
    return Spawn(at, "{}", row);
  }
  static float ToHero(const CMonster* monster) { return engine::Distance(monster->Position(), Hero().Position()); }
};

TEST_F(MonsterTest, LedTooFarItFadesHomeAndComesBackWholeWithItsShadow) {
  CMonster* monster = SpawnWalker({3, 0});
  // TakeHit is called on the hero but lands on the monster passed in; a lethal one kills the boss
  // further down.
  Hero().TakeHit(monster, {kPlain, 1});
  EXPECT_TRUE(StepUntil([&] { return ToHero(monster) < 1; }, 2));

  Hero().SetPosition({-3, 0, 0});
  const actor::AMonster& body = ActorOf(monster);
  ASSERT_TRUE(StepUntil([&] { return body.Renderer->Color.A < 0.1f; }, 4));
  // The exact position is compared below, so the hero stands 4.8 away from the home point (3, 0),
  // where the monster does not set off at once.
  Hero().SetPosition({3, 4.8f, 0});
  StepSeconds(0.5f);
  EXPECT_EQ(monster->Position(), engine::Vec3(3, 0, 0));
  EXPECT_EQ(HealthOf(monster), 1000);
  EXPECT_EQ(body.Renderer->Color.A, 1);
  EXPECT_EQ(body.Shadow->SpriteRenderer->Color.A, 1);
  // The shape may come on later than the colours, so it is waited for.
  EXPECT_TRUE(StepUntil([&] { return body.Shape->IsOn(); }, 2));
}

TEST_F(MonsterTest, FarFromTheHeroItFreezesInPlaceButStillGetsToDie) {
  CMonster* monster = SpawnWalker({3, 0});
  StepSeconds(0.5f);
  Hero().SetPosition({-20, 0, 0});
  StepSeconds(1.1f);
  // The freeze need not take hold at once, so the position is read after 1.1 s and not right after
  // the move.
  const engine::Vec3 frozenAt = monster->Position();
  StepSeconds(3);
  EXPECT_EQ(monster->Position(), frozenAt);
  monster->Die(nullptr);
  EXPECT_TRUE(StepUntil([&] { return !monster->IsAlloc; }, 3));
}

TEST_F(MonsterTest, HitsOnAPatrolStartOneChaseWhichEndsWithItsTarget) {
  CMonster* monster = Spawn({4.8f, 0});
  Step(2);
  ASSERT_TRUE(monster->GetRunning<doing::DMonsterPatrol>());
  // A hit from nobody starts a chase without a target, which must give way to the patrol again
  // within two frames. The second hit must not add another chase.
  monster->Hit(nullptr, {kPlain, 1});
  monster->Hit(nullptr, {kPlain, 1});
  int chases = 0;
  for ([[maybe_unused]] auto* chase : monster->GetDoings<doing::DMonsterChase>()) ++chases;
  EXPECT_EQ(chases, 1);
  Step(2);
  EXPECT_TRUE(monster->GetRunning<doing::DMonsterPatrol>());

  Hero().TakeHit(monster, {kPlain, 1});
  Hero().Die(monster);
  EXPECT_TRUE(StepUntil([&] { return ActorOf(monster).Renderer->Color.A < 0.5f; }, 1));
}

TEST_F(MonsterTest, ItQueuesBehindATeamMateAndIsSolidAgainWhenTheHeroComesUp) {
  Spawn({2, 0});
  CMonster* rear = Spawn({3, 0});
  const engine::Body& body = *ActorOf(rear).GetBody();
  // Queuing shows as a body taken out of the simulation; it has to be back within about a second
  // of the hero coming near.
  ASSERT_TRUE(StepUntil([&] { return !body.IsSimulated(); }, 1));
  Hero().SetPosition({3.3f, 0, 0});
  EXPECT_TRUE(StepUntil([&] { return body.IsSimulated(); }, 1.1f));
}

TEST_F(MonsterTest, ItsDeathPlaysThroughBeforeItFades) {
  CMonster* monster = Spawn({4, 0});
  StepSeconds(4);  // by now its idle has played through more than once
  monster->Die(&Hero());
  StepSeconds(0.3f);
  // The finished idle must not pass for a finished death, which would start the fade at once.
  EXPECT_EQ(ActorOf(monster).Renderer->Color.A, 1);
  const actor::AMonster& body = ActorOf(monster);
  EXPECT_TRUE(StepUntil([&] { return !monster->IsAlloc && !body.IsAlloc; }, 2));
}

TEST_F(MonsterTest, ABossHealsWhenLeftAloneAndDiesOnCamera) {
  CMonster* boss = SpawnWalker({9, 0}, true);
  boss->Hit(nullptr, {kPlain, 1});
  Step(5);
  EXPECT_EQ(HealthOf(boss), 1000);

  Hero().TakeHit(boss, {kLethal, 1});
  StepSeconds(1.9f);
  EXPECT_TRUE(Root().IsPause());
  EXPECT_NEAR(Camera().Tr->Position().x, 9, 0.01f);
  EXPECT_TRUE(ActorOf(boss).Model->CheckNowState("Die"));
  EXPECT_EQ(ActorOf(boss).Renderer->Material.Mode, engine::DrawMode::Default);
  // The boss is still allocated 5.9 s after the blow and has to be released by 7.9 s.
  StepSeconds(4);
  EXPECT_TRUE(boss->IsAlloc);
  EXPECT_TRUE(StepUntil([&] { return !boss->IsAlloc; }, 2));
}

}  // namespace
