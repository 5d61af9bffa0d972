#pragma once

#include <functional>
#include <vector>

#include "game/records/ItemWrapper.h"
#include "tables/rows/SkillRows.h"

// The currencies, skills and costumes of the player's record. It changes the record in memory and saves nothing.
// A lookup that finds nothing gives the empty wrapper.
class Inventory {
 public:
  // Currency ids. Every other one belongs to a stage.
  static constexpr int kCoin = 1;
  static constexpr int kLearningTime = 2;

  explicit Inventory(User& user) : user_(user) {}

  std::vector<ItemWrapper> GetItems(const std::function<bool(const ItemWrapper&)>& condition) const;
  std::vector<ItemWrapper> GetItems(ItemCatetory category) const;
  std::vector<ItemWrapper> GetItems(ItemCatetory category, int id) const;
  ItemWrapper GetItem(ItemCatetory category, int id, int level) const;
  // Adding 0 makes a missing item.
  ItemWrapper AddItem(ItemCatetory category, int id, int level, int amount);
  // Takes nothing when there is not enough.
  ItemWrapper RemoveItem(ItemCatetory category, int id, int level, int remove);

  ItemWrapper GetCurrency(int id, int level) const;
  ItemWrapper AddCurrency(int id, int level, int add);
  ItemWrapper RemoveCurrency(int id, int level, int remove);
  // Drops every currency but the coins.
  void ResetStageCurrency();

  // Each skill once, at its highest level, in the order they were learned.
  std::vector<ItemWrapper> GetSkills() const;
  std::vector<ItemWrapper> GetSkills(table::SkillType skillType) const;
  // Calls `visit(id, level)` for each of those. It allocates nothing, so it can be asked at every shot and hit.
  template <class Visit>
  void ForEachSkill(table::SkillType skillType, Visit visit) const {
    for (size_t i = 0; i < user_.Items.size(); ++i)
      if (const Item& item = *user_.Items[i]; IsOwnedSkill(item, skillType)) visit(item.Id, item.Level);
  }
  ItemWrapper LearnSkill(int id, int level);
  int SkillTotalLevel() const;
  // What the next offer is drawn from: the next level of each owned skill, then the skills not yet owned.
  std::vector<table::RowSkill> CanLevelupSkill() const;
  // Up to that many different ones of those, drawn by weight. The draw follows from the player, the total skill level
  // and the number of the roll in this offer, so that an offer comes back the same after the game is restarted.
  std::vector<table::RowSkill> PickLevelupSkill(int pickCount, int roll = 0) const;

  bool HasCostume(int id) const;
  // The empty wrapper when the costume is owned already.
  ItemWrapper BuyCostume(int id, int level);
  // A costume that is the player's from the start is granted on this first look.
  ItemWrapper GetCostume(int id);
  // Does not check that the item is owned.
  EquipSlotWrapper Equip(EquipSlotId slot, int itemId);
  EquipSlotWrapper GetEquipSlot(EquipSlotId slot) const;

 private:
  bool IsOwnedSkill(const Item& item, table::SkillType skillType) const;
  std::shared_ptr<Item> FindAtAnyLevel(ItemCatetory category, int id) const;

  User& user_;
};
