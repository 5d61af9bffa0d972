/*
 * Checks how the stage answers a hero who stands on pads, warps, checkpoints and other spots, and
 * where the telescope points the camera. The tests place their nodes first, then call Start, and
 * only then move the hero and step time. The parameterized suite at the end runs one scenario over
 * several kinds of spot, with an allied monster beside the hero.
 */
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "support/StageTest.h"
#include "tables/RowEx.h"
#include "ui/hud/UIPressGauage.h"
#include "world/camera/ACamera.h"
#include "world/monsters/AMonster.h"
#include "world/monsters/CMonster.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/triggers/ATrigger.h"
#include "world/stage/triggers/TriggerEvents.h"
#include "world/summons/CSummon.h"

namespace {

using actor::ATrigger;
using engine::Collider;

constexpr engine::Vec2 kPad{3, 0}, kAway{0, 0};

class Triggers : public StageTest {
 protected:
  // The fields land inside the component's object after Id, so they need neither a leading nor a
  // trailing comma.
  void PlacePad(const std::string& fields) {
    Place("Triggers", "Pad", "PressPad", kPad, R"("ATriggerOnlyPress": {"Id": 1, )" + fields + "}");
  }
  // Looks the door up anew on each call, so no reference is carried across a restart.
  static bool DoorBlocks() { return Named<Collider>("Door").IsOn(); }
};

TEST_F(Triggers, APadFillsWhileStoodOnAndEmptiesWhileLeft) {
  PlacePad(R"("GaugeSpeed": 1)");
  Start();
  const auto& gauge = *UI().GetHUD<ui::UIPressGauage>();
  StandAt(kPad, 0.6f);
  EXPECT_TRUE(gauge.IsOpened());
  StandAt(kAway, 0.3f);
  EXPECT_FALSE(gauge.IsOpened());
  // The gauge should lose what it gained at the same rate: 0.6 - 0.3 + 0.65 = 0.95, just short of
  // 1, and the next 0.15 s fills it. Had it kept everything it would be full by now; had it
  // emptied at once, 0.65 + 0.15 would not be enough.
  StandAt(kPad, 0.65f);
  EXPECT_FALSE(Named<ATrigger>("Pad").IsCompleted);
  StepSeconds(0.15f);
  EXPECT_TRUE(Named<ATrigger>("Pad").IsCompleted);
  EXPECT_FALSE(gauge.IsOpened());
}

TEST_F(Triggers, ADoorOpensUnderTheCameraAndIsOpenAgainAfterARestart) {
  PlacePad(R"("TriggerEvents": ["Door"], "Focus": "Door")");
  Place("Props", "Door", "Door", {0, 9});
  Start();
  StandAt(kPad, 1.5f);
  EXPECT_EQ(engine::Time::Scale(), 0);
  EXPECT_TRUE(DoorBlocks()) << "the camera is still on its way";
  ASSERT_TRUE(StepUntil([] { return engine::Time::Scale() == 1; }));
  EXPECT_FALSE(DoorBlocks());

  Quit();
  Play();
  // Long enough for a replayed camera trip to show as a time scale of 0; the door must be open
  // without one.
  StepSeconds(0.5f);
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_FALSE(DoorBlocks());
}

TEST_F(Triggers, ALoopingPadRearmsFromEmptyAndItsEventsCountAndWait) {
  PlacePad(R"("Loop": true, "TriggerEvents": ["Secret", "Barrier"])");
  Place("Props", "Secret", R"({"Active": false, "Components": {"ATriggerEventNodeActive": {"PressCount": 3}}})");
  Place("Props", "Barrier", R"({"Components": {"ATriggerEventColliderActive": {"IsActive": false, "WaitSec": 0.5}},
                                "Children": {"Bar": {"Components": {"BoxCollider": {}}}}})");
  Start();
  // The checks fit a fill of about one second, with presses near 1, 2 and 3 s. At 1.3 the barrier
  // still has its half second to wait, at 2.8 the secret has counted two presses, and at 3.2 it
  // has its third.
  StandAt(kPad, 1.3f);
  EXPECT_FALSE(Named<ATrigger>("Pad").IsCompleted);
  EXPECT_EQ(Named<ATrigger>("Pad").SavedProgress(), 0);
  EXPECT_TRUE(Named<Collider>("Barrier").IsOn());
  StepSeconds(1.5f);
  EXPECT_FALSE(Named<Collider>("Barrier").IsOn());
  EXPECT_FALSE(NodeNamed("Secret").IsActive());
  StepSeconds(0.4f);
  EXPECT_TRUE(NodeNamed("Secret").IsActive());
}

TEST_F(Triggers, AWarpPadCarriesTheHeroEachTime) {
  Place("Triggers", "Warp", "WarpPad", kPad, "", R"("Landing": {"Position": [0, 20]})");
  Start();
  for (int trip = 0; trip < 2; ++trip) {
    StandAt(kPad, 8);
    EXPECT_NEAR(Hero().Position().y, 20, 0.1);
    EXPECT_TRUE(Hero().Actor->GetNode()->IsActive());
  }
}

TEST_F(Triggers, TheHeroRevivesAtTheLastCheckpointAndASpeechSpotSpeaksOnce) {
  Place("PlayerStart", "Start", "Checkpoint", {-4, 0});
  Place("PlayerStart", "Camp", "Checkpoint", {4, 0}, R"("APlayerStartPoint": {"Id": 2})");
  Place("Props", "Spot", "SpeechSpot", {4, 0});
  Start();
  EXPECT_EQ(Hero().Position().x, -4);
  // A little off the checkpoint, so the revival at exactly (4, 0) must come from the point itself
  // and not from where the hero stood. The speech spot shares the place, so one visit reaches
  // both.
  StandAt({4, 1}, 0.1f);
  EXPECT_FALSE(NodeNamed("Spot").IsActive());
  StandAt({9, 9}, 0.1f);
  Hero().Die(nullptr);
  ASSERT_TRUE(StepUntil([] { return !Hero().IsDie(); }));
  EXPECT_EQ(Hero().Position(), engine::Vec3(4, 0, 0));
}

TEST_F(Triggers, TheTelescopeShowsTheLowestOpenIdAndNothingWhenAllAreDone) {
  Place("Triggers", "Late", "CustomTrigger", {0, 10}, R"("ATriggerCustom": {"Id": 5})");
  Place("Triggers", "Early", "CustomTrigger", {0, 20}, R"("ATriggerCustom": {"Id": 2})");
  Place("Triggers", "Twin", "CustomTrigger", {0, 30}, R"("ATriggerCustom": {"Id": 2})");
  Start();
  // Late is placed first but has the highest Id, so placing order alone does not decide. Early and
  // Twin share Id 2, and the one placed first is shown first.
  for (const char* next : {"Early", "Twin", "Late"}) {
    bool done = false;
    TheStage().Telescope({&TheStage(), [&] { done = true; }});
    StepSeconds(1.5f);
    EXPECT_NEAR(actor::ACamera::Current()->Tr->Position().y, NodeNamed(next).Position().y, 1) << next;
    ASSERT_TRUE(StepUntil([&] { return done; }));
    Named<ATrigger>(next).SetComplete(true);
  }
  bool done = false;
  TheStage().Telescope({&TheStage(), [&] { done = true; }});
  // No step has run since the call, so with nothing left to show the callback must come at once.
  EXPECT_TRUE(done);
}

// Something on the floor that waits for the hero, and how to tell that it has felt the hero.
struct Spot {
  const char* Name;
  const char* Container;
  const char* Kind;
  const char* Components;
  // A plain function pointer, so the lambdas in the table cannot capture and must find everything
  // through the node or the framework.
  bool (*Felt)(engine::Node& spot);
};
void PrintTo(const Spot& spot, std::ostream* out) { *out << spot.Name; }

// The spawner is paused, so that it keeps the hero's stay rather than spending it on a wave at once.
const Spot kSpots[] = {
    {"Pad", "Triggers", "PressPad", R"("ATriggerOnlyPress": {"Id": 1, "GaugeSpeed": 0.1})",
     [](engine::Node& spot) { return spot.GetInChildren<ATrigger>(engine::Inactive::Include)->IsPress; }},
    {"SpawnerArea", "Spawners", "Spawner", R"("ASpawner": {"IsPause": true})",
     [](engine::Node& spot) { return spot.Get<actor::ASpawner>()->Presser != nullptr; }},
    {"Checkpoint", "PlayerStart", "Checkpoint", R"("APlayerStartPoint": {"Id": 2})",
     [](engine::Node&) { return FrameworkEx::StageData()->GetStage().StartPoint() == 2; }},
    {"SpeechSpot", "Props", "SpeechSpot", "", [](engine::Node& spot) { return !spot.IsActive(); }},
};

class Allies : public StageTest, public testing::WithParamInterface<Spot> {
 protected:
  static constexpr engine::Vec2 kSpot{6, 0}, kAside{0.3f, 0};

  // A monster on the hero's side, as a summon brings it, held still once it has come.
  controller::CMonster* Ally(engine::Vec2 at) {
    auto* summon = FrameworkEx::Factory()->Alloc<controller::CSummon>();
    summon->SetUp(&Hero(), table::RowEx::GetRowSummon(FrameworkEx::Rows(), 4003, 1));
    controller::CMonster* ally = summon->Spawn({at, 0});
    // Until its shape is enabled the monster might touch nothing, and the test would pass without
    // proving anything. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(StepUntil([ally] { return ally->GetActor<actor::AMonster>()->Shape->IsEnabled(); }, 3));
    ally->ClearDoings();
    ally->Halt();
    // Put back in place last, since it may have moved while it was waited for.
    ally->SetPosition({at, 0});
    return ally;
  }
};

// Side by side on the spot, so that neither body shoves the other off it.
TEST_P(Allies, NeitherPressNorReleaseWhatWaitsForTheHero) {
  const Spot& spot = GetParam();
  Place(spot.Container, "Spot", spot.Kind, kSpot, spot.Components);
  Start();
  controller::CMonster* ally = Ally(kSpot + kAside);
  Step(3);
  // The ally stands there alone, so this also shows that the spot does not count as felt from the
  // outset.
  EXPECT_FALSE(spot.Felt(NodeNamed("Spot")));
  StandAt(kSpot - kAside, 0.1f);
  // Only the ally leaves; a spot that let go on any body's exit would lose its hold on the hero
  // here.
  ally->SetPosition({kSpot.x, 9, 0});
  Step(3);
  EXPECT_TRUE(spot.Felt(NodeNamed("Spot")));
}

// GoogleTest builds the test names from these, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(All, Allies, testing::ValuesIn(kSpots), [](const auto& test) { return test.param.Name; });

}  // namespace
