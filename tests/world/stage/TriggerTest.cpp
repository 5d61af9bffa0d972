#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "support/StageTest.h"
#include "ui/hud/UIPressGauage.h"
#include "world/camera/ACamera.h"
#include "world/stage/triggers/ATrigger.h"
#include "world/stage/triggers/TriggerEvents.h"

namespace {

using actor::ATrigger;
using engine::Collider;

constexpr engine::Vec2 kPad{3, 0}, kAway{0, 0};

class Triggers : public StageTest {
 protected:
  void PlacePad(const std::string& fields) {
    Place("Triggers", "Pad", "PressPad", kPad, R"("ATriggerOnlyPress": {"Id": 1, )" + fields + "}");
  }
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

TEST_F(Triggers, AnAllyNeitherPressesAPadNorReleasesIt) {
  PlacePad(R"("GaugeSpeed": 0.1)");
  Start();
  engine::Node* ally = Make(R"({"Tag": "Player", "Layer": "Character", "Position": [3, 0],
                                "Components": {"CircleCollider": {"IsTrigger": true}}})");
  Step(3);
  EXPECT_FALSE(Named<ATrigger>("Pad").IsPress);
  StandAt(kPad, 0.1f);
  ally->SetActive(false);
  Step(3);
  EXPECT_TRUE(Named<ATrigger>("Pad").IsPress);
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
  EXPECT_TRUE(done);
}

}  // namespace
