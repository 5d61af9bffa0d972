/*
 * Drops currency pickups into a running stage and checks how they are split, drawn to the hero,
 * granted and removed. A test starts the stage, drops through the table rows, reads what lies in
 * the scene and lets game time pass before it looks at the amount held. Held amounts carry over
 * within a test, so the looped tests compare with the amount before the drop or keep a running
 * count.
 */
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "support/StageTest.h"
#include "world/items/AItem.h"
#include "world/items/CItem.h"
#include "world/items/ItemDrops.h"

namespace {

using controller::CItem;
namespace RowEx = table::RowEx;

constexpr int kKey = 21;

class Pickups : public StageTest {
 protected:
  static void Drop(int id, int amount, int split, engine::Vec2 at) {
    RowEx::SpiltDropItem(RowEx::GetRowItem(FrameworkEx::Rows(), ItemCatetory::Currency, id, 1), amount, split, {at, 0});
  }
  // Searches the scene afresh at each call, so an empty result shows that the pickups were taken
  // or have vanished.
  static std::vector<CItem*> Lying() {
    std::vector<CItem*> items;
    for (const auto& item : engine::Scene::Root().GetAllInChildren<actor::AItem>())
      items.push_back(item->GetController<CItem>());
    return items;
  }
};

TEST_F(Pickups, AnAmountIsSplitIntoPickupsThatAddUpToIt) {
  Start();
  // 10 split three ways gives shares of 10 / 3 = 3 and a fourth pickup with the remaining 1. A
  // share is at least 1, so 2 split by 8 gives two pickups. A split of zero or less leaves the
  // amount whole, and an amount of zero or less or an unknown id drops nothing.
  const struct {
    int Id, Amount, Split;
    std::vector<int> Shares;
  } cases[] = {{kApple, 10, 3, {3, 3, 3, 1}}, {kApple, 4, 2, {2, 2}}, {kApple, 2, 8, {1, 1}}, {kApple, 7, 0, {7}},
               {kApple, 7, -2, {7}},          {kApple, 0, 3, {}},     {kApple, -5, 3, {}},    {999, 5, 1, {}}};
  for (const auto& test : cases) {
    const int before = Held(kApple);
    Drop(test.Id, test.Amount, test.Split, {6, 2});
    std::vector<int> shares;
    for (const CItem* item : Lying()) shares.push_back(item->Amount);
    EXPECT_THAT(shares, testing::UnorderedElementsAreArray(test.Shares));
    // The pickups must be gone before the next case, whose Lying() would count them too.
    StepSeconds(2.5f);
    EXPECT_EQ(Held(kApple) - before, test.Shares.empty() ? 0 : test.Amount);
  }
}

TEST_F(Pickups, ReachARunningHeroFromEverySideAtEveryFrameRate) {
  Start();
  for (const int rate : {20, 60, 144}) {
    const int before = Held(kApple);
    StandAt({-1, 0}, 0);
    for (const engine::Vec2& at : {engine::Vec2(-1, 0), {0, 0}, {5, 0}, {-5, 0}, {0, 9}}) Drop(kApple, 4, 4, at);
    Steer({1, 0});
    // Three seconds at any rate: 60 steps of 0.05 s at 20, 432 shorter ones at 144. Five drops of
    // 4 make the 20.
    Step(3 * rate, 1.0f / rate);
    EXPECT_EQ(Held(kApple) - before, 20) << rate;
    EXPECT_THAT(Lying(), testing::IsEmpty());
  }
}

TEST_F(Pickups, GrantOnceHoweverOftenTheyAreTouched) {
  Start();
  Drop(kApple, 5, 1, {0, 0});
  CItem& item = *Lying().at(0);
  item.Consum();
  item.ReadyAbserb(&Hero());
  item.Consum();
  StepSeconds(2);
  EXPECT_EQ(Held(kApple), 5);
  EXPECT_THAT(Lying(), testing::IsEmpty());
}

TEST_F(Pickups, OneThatIsNotDrawnInBlinksAndVanishes) {
  Start();
  Drop(kApple, 1, 1, {20, 0});
  Lying().at(0)->AutoAbserb = false;
  const auto& sprite = *Lying().at(0)->Actor->GetNode()->Find("Model")->GetInChildren<engine::SpriteRenderer>();
  const auto faint = [&] { return sprite.Color.A < 0.5f; };
  // A StepUntil that returns false has used up its whole time, so the blinking has to start in the
  // 21st second.
  EXPECT_FALSE(StepUntil(faint, 20));
  EXPECT_TRUE(StepUntil(faint, 1));
  StepSeconds(10.2f);
  EXPECT_THAT(Lying(), testing::IsEmpty());
  EXPECT_EQ(Held(kApple), 0);
}

TEST_F(Pickups, AnHourglassShortensTheLearning) {
  Start();
  const engine::DateTime end = FrameworkEx::Contents()->GetLearningSkill().End();
  Drop(Inventory::kLearningTime, 30, 2, {1, 0});
  StepSeconds(2);
  // The two pickups hold 15 each, and together they bring the end forward by 30 seconds.
  EXPECT_EQ(end.SecondsSince(FrameworkEx::Contents()->GetLearningSkill().End()), 30);
  EXPECT_EQ(Held(Inventory::kLearningTime), 0);
}

TEST_F(Pickups, AKeyIsHeldUpAndThenTheCameraShowsTheWay) {
  Place("Triggers", "Lock", "Deposit", {0, 20});
  Start();
  Drop(kKey, 1, 1, {2, 0});
  ASSERT_TRUE(StepUntil([] { return engine::Time::Scale() == 0; }, 10));
  EXPECT_EQ(Held(kKey), 1);
  // The key already counts as held while the game stands still, but the camera's event may come
  // only after time runs again.
  EXPECT_THAT(Events(), testing::Not(testing::HasSubstr("review")));
  ASSERT_TRUE(StepUntil([] { return engine::Time::Scale() == 1; }, 10));
  StepSeconds(1);
  EXPECT_THAT(Events(), testing::HasSubstr("review"));
}

TEST_F(Pickups, AKeyInFlightSurvivesAChangeOfCostumeAndADeath) {
  Start();
  const std::function<void()> mishaps[] = {[] { Dungeon()->ReloadPlayer(); }, [] { Hero().Die(nullptr); }};
  int keys = 0;
  for (const auto& mishap : mishaps) {
    Drop(kKey, 1, 1, {9, 0});
    StepSeconds(1.4f);
    mishap();
    StepSeconds(12);
    EXPECT_EQ(Held(kKey), ++keys);
    // A hold-up broken off by the mishap would leave the game halted.
    EXPECT_EQ(engine::Time::Scale(), 1);
  }
}

}  // namespace
