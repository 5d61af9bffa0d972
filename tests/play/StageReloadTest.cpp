#include "engine/Census.h"
#include "support/GameTest.h"
#include "tables/RowEx.h"
#include "world/hero/CPlayer.h"
#include "world/items/ItemDrops.h"

namespace {

// Visits of a shipped stage, one after another, each with a walk, a fight if one comes and a shower of pickups. The
// pools fill on the first visits; after that nothing may be left behind by a visit.
class StageReloadTest : public GameTest {
 protected:
  static constexpr int kVisits = 8;
  static constexpr int kWarmedUp = 3;

  StageReloadTest() {
    // Two ids for one stage, so that each clear loads it anew.
    const std::string columns = R"("Path": "Stages/Stage1", "BGM": "Cellar", "CoffeeTimeReward": 55,
                                   "DonationLevel": 1, "Donation": 1000, "MaxDonation": 60, "FreeReward": 20)";
    Replace("Tables/Stage.json", R"([{"Id": 1, )" + columns + R"(}, {"Id": 2, )" + columns + "}]");
    FinishGuides();
  }

  void Visit() {
    for (const engine::Vec2& way : {engine::Vec2(0, 1), engine::Vec2(1, 0), engine::Vec2(0, -1)}) {
      Steer(way);
      StepSeconds(1.5f);
    }
    Steer({0, 0});
    const engine::Vec3 at = controller::CPlayer::Current->Position();
    table::RowEx::SpiltDropItem(table::RowEx::GetRowItem(FrameworkEx::Rows(), ItemCatetory::Currency, 1, 1), 12, 4,
                                at + engine::Vec3(3, 0, 0), true);
    StepSeconds(4);
  }

  void NextVisit() {
    const engine::Handle<scene::SceneDungeon> old = Dungeon();
    Dungeon()->ClearDungeon();
    ASSERT_TRUE(StepUntil([&] { return Dungeon() != old; }));
    ASSERT_TRUE(StepUntilPlaying());
  }
};

TEST_F(StageReloadTest, LeavesNothingBehindOnceThePoolsHaveFilled) {
  Play(driver::SettledRecord());
  std::vector<engine::Census> entries;
  for (int visit = 0; visit < kVisits; ++visit) {
    entries.push_back(engine::Census::Take());
    Visit();
    NextVisit();
  }
  const engine::Census &warm = entries[kWarmedUp - 1], &last = entries.back();
  EXPECT_EQ(last.Nodes, warm.Nodes);
  EXPECT_EQ(last.Objects, warm.Objects);
  EXPECT_EQ(last.Tasks, warm.Tasks);
  EXPECT_EQ(last.Tweens, warm.Tweens);
  EXPECT_EQ(last.Bodies, warm.Bodies);
  EXPECT_EQ(last.Colliders, warm.Colliders);
  for (const engine::Census& entry : entries) std::printf("%s\n", entry.ToString().c_str());
}

}  // namespace
