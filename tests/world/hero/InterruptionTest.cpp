/*
 * Cuts each of the hero's long actions short with each interruption, at several moments, and
 * checks that nothing of the action sticks. Both sides are tables of named functions, which the
 * last lines combine into 15 tests. One test plays its moments one after another in the same game,
 * so a leftover from one round would also spoil the next.
 */
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/GameTest.h"
#include "world/camera/ACamera.h"
#include "world/hero/AVehicle.h"
#include "world/hero/DGetKey.h"
#include "world/hero/DPlayerState.h"
#include "world/hero/DPlayerWarp.h"
#include "world/summons/DSummon.h"

namespace {

using controller::CPlayer;

struct Deed {
  // Becomes part of the test's name, so it may hold letters and digits alone.
  const char* Name;
  void (*Do)(CPlayer& hero);
};

const Deed kOccupations[] = {
    {"Warp", [](CPlayer& hero) { hero.Doing<doing::DPlayerWarp>()->SetUp(hero.Position() + engine::Vec3(0, 12, 0)); }},
    {"Summons",
     [](CPlayer& hero) {
       // Sets off the first level of all summoning skills at once.
       for (const table::RowSkill& skill : FrameworkEx::Rows()->GetRows<table::RowSkill>())
         if (skill.SkillType == table::SkillType::Summon && skill.Level == 1)
           hero.Doing<doing::DSummon>()->SetUp(skill.Id, 1);
     }},
    {"Fever", [](CPlayer& hero) { hero.GetRunning<doing::DNormalState>()->AddProgress(99999999); }},
    {"Key", [](CPlayer& hero) { hero.Doing<doing::DGetKey>()->SetUp("KeyBrass", {}); }},
    {"Focus",
     [](CPlayer&) {
       actor::ACamera::Current()->Focus({9, 9, 0}, 1);
     }},
};

const Deed kInterruptions[] = {
    {"Death", [](CPlayer& hero) { hero.Die(nullptr); }},
    {"Costume",
     [](CPlayer& hero) {
       // Switches between two costumes, so the reload brings a real change in each round,
       // whichever one the hero wears.
       FrameworkEx::Inventory()->Equip(EquipSlotId::Costume, hero.RowCostumeStat.Id == 1001 ? 1002 : 1001);
       driver::Driver::Dungeon()->ReloadPlayer();
     }},
    {"Clear", [](CPlayer&) { driver::Driver::Dungeon()->ClearDungeon(); }},
};

class InterruptionTest : public GameTest, public testing::WithParamInterface<std::tuple<Deed, Deed>> {
 protected:
  void ExpectAHeroWhoCanWalk() {
    const actor::APlayer& hero = *actor::APlayer::Current();
    const actor::ACamera& camera = *actor::ACamera::Current();
    EXPECT_TRUE(hero.Renderer->IsLive());
    EXPECT_TRUE(hero.Shape->IsOn());
    EXPECT_TRUE(hero.Model->IsIdle());
    EXPECT_FALSE(hero.Fever->IsActive() || hero.FeverReady->IsActive());
    EXPECT_FALSE(CPlayer::Current->RowCostumeStat.Fever);
    EXPECT_FALSE(engine::Scene::Root().GetInChildren<actor::AVehicle>());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(camera.GetCamera()->Size, 5.76f);
    EXPECT_NEAR(camera.Tr->Position().y, hero.GetPosition().y - 0.7f, 0.01f);

    // Walks for about half a second and expects half the speed as distance: 3000 thousandths would
    // give 1.5. The tolerance leaves room for the start. The camera is checked before this, while
    // the hero stands still.
    const float from = hero.GetPosition().y;
    Steer({0, 1});
    Step(32);
    // Lets go of the lever, so the next round begins with a hero at rest.
    Steer({0, 0});
    EXPECT_NEAR(hero.GetPosition().y - from, table::Thousandths(CPlayer::Current->GetMoveSpeed()) / 2, 0.15f);
  }
};

TEST_P(InterruptionTest, LeavesAVisibleHeroWhoCanWalkAtNormalSpeedAndZoom) {
  const auto& [occupation, interruption] = GetParam();
  UseArena();
  Play(driver::SettledRecord());
  // In the zoom, the slow motion or the first hop; hidden; in the glide; on the way back.
  for (const float after : {0.1f, 0.6f, 1.1f, 2.0f, 2.9f}) {
    SCOPED_TRACE(after);
    Step(5);
    // The current hero is looked up anew for each call, because a reload or a restart may have put
    // another in its place.
    occupation.Do(*CPlayer::Current);
    StepSeconds(after);
    interruption.Do(*CPlayer::Current);
    // Gives delayed parts of the action time to fire after the interruption, where they would do
    // their harm.
    StepSeconds(3.5f);
    ASSERT_TRUE(StepUntilPlaying());
    // Lets the camera settle on the hero before its position is compared.
    StepSeconds(1);
    ExpectAHeroWhoCanWalk();
  }
}

INSTANTIATE_TEST_SUITE_P(All, InterruptionTest,
                         testing::Combine(testing::ValuesIn(kOccupations), testing::ValuesIn(kInterruptions)),
                         [](const auto& test) {
                           // Yields names such as DeathDuringWarp.
                           return std::string(std::get<1>(test.param).Name) + "During" + std::get<0>(test.param).Name;
                         });

}  // namespace
