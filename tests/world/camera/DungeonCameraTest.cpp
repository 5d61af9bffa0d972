/*
 * Drives the camera through following, zooming, shaking and focusing, and records finished moves
 * as letters. Each callback appends its letter to one string, so a single comparison shows both
 * which moves ended and in what order.
 */
#include "world/CombatFixture.h"
#include "world/camera/CCamera.h"

namespace {

using engine::Vec2;

class DungeonCameraTest : public CombatFixture {
 protected:
  void SetUp() override { Start(); }
  static float DistanceTo(Vec2 point) { return engine::Length(Vec2(Camera().Tr->Position()) - point); }
  engine::Callback<> Note(char letter) {
    return {&Camera(), [this, letter] { notes_ += letter; }};
  }

  // At rest the camera sits 0.7 below the hero, who starts at the origin.
  const Vec2 home_{0, -0.7f};
  std::string notes_;
};

TEST_F(DungeonCameraTest, LeadsTheHeroAndGlidesOntoIt) {
  Steer({1, 0});
  StepSeconds(2);
  EXPECT_NEAR(Camera().GetPosition().x - Hero().Position().x, 0.82f, 0.06f);

  Hero().Stop();
  Hero().SetPosition({30, 10, 0});
  Dungeon()->CCamera->SearchPlayer(Note('s'));
  StepSeconds(0.5f);
  // Halfway through a glide of one second, y lies midway between -0.7 and 9.3, at 4.3.
  EXPECT_NEAR(Camera().GetPosition().y, 4.3f, 0.2f);
  ASSERT_TRUE(StepUntil([this] { return notes_ == "s"; }, 0.6f));
  EXPECT_LT(DistanceTo(Vec2(30, 10) + home_), 0.001f);
}

TEST_F(DungeonCameraTest, OnlyTheLastZoomCompletesAndAResetEndsAll) {
  Camera().ZoomIn(Note('a'));
  Step(3);
  Camera().ZoomIn(Note('b'));
  StepSeconds(0.3f);
  Camera().ZoomOut(Note('c'));
  Camera().Shake(1);
  Step(3);
  EXPECT_GT(DistanceTo(home_), 0.1f);
  Camera().Reset();
  EXPECT_LT(DistanceTo(home_), 0.001f);
  // Gives the cancelled zoom out time to complete, so a late letter c would show.
  StepSeconds(0.3f);
  EXPECT_EQ(notes_, "b");
  EXPECT_EQ(Zoom(), 5.76f);
}

TEST_F(DungeonCameraTest, OverlappingFocusesTakeTurnsUnderOnePauseAndEndAtHome) {
  Camera().Shake(1);
  Step(3);
  Camera().Focus({10, 0, 0}, 1, Note('a'), Note('A'));
  StepSeconds(0.5f);
  Camera().Focus({0, 10, 0}, 0.5f, Note('b'), Note('B'));
  Camera().Shake(1);
  StepSeconds(1);
  // The second focus was asked for at 0.5 seconds, yet at 1.5 the camera still holds the first
  // point.
  EXPECT_LT(DistanceTo({10, 0}), 0.001f);
  StepSeconds(2.75f);
  EXPECT_LT(DistanceTo({0, 10}), 0.001f);
  EXPECT_TRUE(Root().IsPause());
  StepSeconds(1.4f);
  EXPECT_EQ(notes_, "aAbB");
  EXPECT_FALSE(Root().IsPause());
  EXPECT_LT(DistanceTo(home_), 0.001f);
}

}  // namespace
