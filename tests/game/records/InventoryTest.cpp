/*
 * Checks Inventory on a bare User: amounts and their listener, the stage reset, skill offers,
 * weighted picks and costumes. The inventory under test writes to the fixture's own user_, so the
 * first two tests run without launching a game. The others need table rows, so they replace a
 * table and launch through LoadSkills before they touch the inventory.
 */
#include <climits>
#include <set>

#include "game/records/Inventory.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

class InventoryTest : public GameTest {
 protected:
  void LoadSkills(const std::string& rows) {
    Replace("Tables/Skill.json", rows);
    Launch();
    // A fatal failure here leaves this helper alone; the calling test would still go on.
    ASSERT_TRUE(StepUntil(FrameworkEx::HasUser));
  }
  std::vector<std::pair<int, int>> Candidates() const {
    std::vector<std::pair<int, int>> keys;
    for (const table::RowSkill& row : inventory_.CanLevelupSkill()) keys.emplace_back(row.Id, row.Level);
    return keys;
  }

  User user_;
  // Must stay below user_: members are built in the order of declaration, and this one is built
  // from it.
  Inventory inventory_{user_};
};

TEST_F(InventoryTest, AmountsStayBetweenZeroAndTheCapAndTheListenerHearsEachChange) {
  engine::Object widget;
  std::vector<int> heard;
  const ItemWrapper apples = inventory_.AddCurrency(5, 1, 10);
  apples.SetOnUpdateAmount({&widget, [&](int amount) { heard.push_back(amount); }});
  inventory_.AddCurrency(5, 1, 10);
  apples.SetMaxAmount(15);
  EXPECT_EQ(apples.Amount(), 20);
  // Lowering the cap to 15 left the 20 alone and unannounced; this add of 1 brings it down to 15.
  // Taking 16 from 15 is then refused without a word to the listener, and taking 14 leaves 1.
  inventory_.AddCurrency(5, 1, 1);
  inventory_.RemoveCurrency(5, 1, 16);
  inventory_.RemoveCurrency(5, 1, 14);
  apples.SetMaxAmount(INT_MAX);
  // 1 + INT_MAX does not fit an int, so the sum has to stop at Item::MAX and not wrap to a
  // negative amount.
  inventory_.AddCurrency(5, 1, INT_MAX);
  EXPECT_THAT(heard, ElementsAre(20, 15, 1, Item::MAX));
}

TEST_F(InventoryTest, AClearDropsAllButCoinsAndOldWrappersStayHarmless) {
  const ItemWrapper apples = inventory_.AddCurrency(3, 1, 4);
  const ItemWrapper gold = inventory_.AddCurrency(1, 3, 9);
  for (int id = 2; id < 100; ++id) inventory_.AddCurrency(id, 2, 1);
  inventory_.LearnSkill(3001, 1);
  inventory_.ResetStageCurrency();

  apples.SetAmount(8);
  gold.SetAmount(10);
  // A currency that is not held still answers with a wrapper, and writing through it must not
  // create an item. The two items left are the gold and the learnt skill.
  inventory_.GetCurrency(3, 1).SetAmount(8);
  EXPECT_EQ(inventory_.GetCurrency(3, 1).Amount(), 0);
  EXPECT_EQ(inventory_.GetCurrency(1, 3).Amount(), 10);
  EXPECT_EQ(user_.Items.size(), 2u);
}

TEST_F(InventoryTest, OffersListNextLevelsThenUnownedSkills) {
  LoadSkills(R"([{"Id": 1, "Level": 1}, {"Id": 1, "Level": 2}, {"Id": 3006, "Level": 1}, {"Id": 3001, "Level": 1},
                 {"Id": 3005, "Level": 1}, {"Id": 3005, "Level": 2}, {"Id": 3005, "Level": 3},
                 {"Id": 4001, "Level": 1, "Fever": true}])");
  inventory_.LearnSkill(1, 1);
  // Skill 1 has a second level, yet it is not offered while it is the sole skill held. Unowned
  // skills come by id, although the table lists 3006 first, and the Fever row is left out.
  EXPECT_THAT(Candidates(), ElementsAre(Pair(3001, 1), Pair(3005, 1), Pair(3006, 1)));

  inventory_.LearnSkill(3005, 1);
  inventory_.AddItem(ItemCatetory::Skill, 3005, 2, 1);
  inventory_.LearnSkill(3001, 1);
  EXPECT_THAT(Candidates(), ElementsAre(Pair(1, 2), Pair(3005, 3), Pair(3006, 1)));
  // Levels are summed over the items, and 3005 is held at levels 1 and 2: 1 + (1 + 2) + 1 = 5.
  EXPECT_EQ(inventory_.SkillTotalLevel(), 5);
}

TEST_F(InventoryTest, PicksAreDistinctAndFollowTheWeightsFromRollToRoll) {
  LoadSkills(
      R"([{"Id": 7, "Level": 1, "Chance": 0}, {"Id": 8, "Level": 1, "Chance": 5}, {"Id": 9, "Level": 1, "Chance": 5}])");
  std::map<int, int> firsts;
  for (int i = 0; i < 2200; ++i) {
    // Five are asked for and three rows exist, so all three come back in a drawn order that varies
    // with i.
    const std::vector<table::RowSkill> picks = inventory_.PickLevelupSkill(5, i);
    ASSERT_EQ(picks.size(), 3u);
    ASSERT_EQ((std::set{picks[0].Id, picks[1].Id, picks[2].Id}).size(), 3u);
    ++firsts[picks[0].Id];
  }
  // A Chance of 0 still weighs 1, so the weights are 1, 5 and 5: 2200 / 11 = 200 first places for
  // skill 7 and 1000 for skill 9.
  EXPECT_NEAR(firsts[7], 200, 60);
  EXPECT_NEAR(firsts[9], 1000, 100);
}

TEST_F(InventoryTest, OnlyACostumeOwnedFromTheStartIsGrantedByLookingAtIt) {
  Replace("Tables/Cost.json",
          R"([{"Id": 7, "Level": 1, "Category": 4}, {"Id": 8, "Level": 1, "Category": 3, "Cost": 5}])");
  LoadSkills("[]");
  // Asking for 7 puts it into the record, which is the one item counted below; asking for 8 adds
  // nothing.
  EXPECT_TRUE(inventory_.GetCostume(7).IsValid());
  EXPECT_TRUE(inventory_.GetCostume(8).IsInvalid());
  EXPECT_TRUE(inventory_.BuyCostume(7, 2).IsInvalid());
  EXPECT_EQ(user_.Items.size(), 1u);

  inventory_.Equip(EquipSlotId::Costume, 7);
  // The second equip changes the existing slot entry, so the record keeps one entry for the slot.
  EXPECT_EQ(inventory_.Equip(EquipSlotId::Costume, 8).EquipItem(), 8);
  EXPECT_EQ(user_.EquipSlots.size(), 1u);
}

}  // namespace
