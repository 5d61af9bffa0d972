#include "support/StageTest.h"
#include "tools/driver/WalkMap.h"
#include "world/stage/triggers/ATrigger.h"

namespace {

using engine::Vec2;

// Two rooms that only a warp joins. The pad sits on a corner of the walker's cells, as far from a cell's middle as
// a spot can be.
constexpr Vec2 kPad{0, 3}, kBeyond{0, 10};

class WalkMapTest : public StageTest {
 protected:
  WalkMapTest() {
    Place("Props", "Between",
          R"({"Layer": "Wall", "Position": [0, 6], "Components": {"BoxCollider": {"Size": [12, 1]}}})");
    Place("Props", "Far",
          R"({"Layer": "Wall", "Position": [0, 12], "Components": {"BoxCollider": {"Size": [12, 1]}}})");
    Place("Triggers", "Warp", "WarpPad", kPad, "", R"("Landing": {"Position": [0, 6]})");
    Start();
    map_.Refresh();
  }

  driver::WalkMap map_;
};

// A walker counts itself arrived a little short of a waypoint; short of the way onto a pad, it must still be on it.
TEST_F(WalkMapTest, StoppingJustShortOfTheWayOntoAWarpPadStillPressesIt) {
  constexpr float kShortBy = 0.2f;
  for (const Vec2& side : {Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0.7f, 0.7f)}) {
    const Vec2 from = kPad + side * 1.5f;
    ASSERT_TRUE(map_.Distance(from, kBeyond)) << "the way by the pad is missing";
    const Vec2 onto = map_.Waypoint(from, kBeyond);
    StandAt(onto - engine::Normalized(onto - from) * kShortBy, 0.1f);
    EXPECT_TRUE(Named<actor::ATrigger>("Warp").IsPress) << "coming from (" << side.x << ", " << side.y << ")";
    StandAt(from, 0.1f);
  }
}

}  // namespace
