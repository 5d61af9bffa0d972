/*
 * Names the fields of each part of the player record for engine::Fields, and turns a record back
 * into a new one. The callbacks are left out of the Describe lists, which keeps them out of the
 * saved data. The names are given as text, so renaming a member does not change them.
 */
#include "game/records/User.h"

#include <filesystem>

#include "engine/base/Fields.h"
#include "engine/platform/Preferences.h"
#include "framework/FileEx.h"

namespace {

// The id comes from a file that anyone can edit.
bool IsPlainFileName(const std::string& name) {
  // The length 3 is spelled out because the set itself contains a NUL, where a plain C string
  // would end. "player1" passes; "../player1" fails on its slash.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view{"/\\\0", 3}) == std::string::npos;
}

}  // namespace

void Item::Describe(engine::Fields& f) {
  f("Category", Category);
  f("Id", Id);
  f("Level", Level);
  f("Amount", Amount);
  f("MaxAmount", MaxAmount);
}

void Content::Describe(engine::Fields& f) {
  f("Category", Category);
  f("Id", Id);
  f("Level", Level);
  f("Additive", Additive);
  f("Start", Start);
  f("End", End);
  f("Completed", Completed);
  f("ReduceCount", ReduceCount);
}

void Progress::Describe(engine::Fields& f) {
  f("Id", Id);
  f("Value", Value);
}

void EquipSlot::Describe(engine::Fields& f) {
  f("Slot", Slot);
  f("EquipItem", EquipItem);
}

void Trigger::Describe(engine::Fields& f) {
  f("Id", Id);
  f("Progress", Progress);
}

void TreasureChest::Describe(engine::Fields& f) {
  f("Id", Id);
  f("Open", Open);
}

void Stage::Describe(engine::Fields& f) {
  f("Id", Id);
  f("StartPointId", StartPointId);
  f("IsClear", IsClear);
  f("Triggers", Triggers);
  f("TreasureChests", TreasureChests);
}

void User::Describe(engine::Fields& f) {
  f("Version", Version);
  f("Idx", Idx);
  f("Items", Items);
  f("Contents", Contents);
  f("Progress", Progress);
  f("EquipSlots", EquipSlots);
  f("Stage", Stage);
}

void User::Reset() {
  const std::filesystem::path folder = engine::Preferences::Folder();
  // This must come before the assignment below, which empties Idx. An empty folder would leave a
  // relative path and so delete from the working directory. Only Version outlives the reset.
  if (!folder.empty() && IsPlainFileName(Idx)) core::FileEx::DeleteFile((folder / Idx).string());
  *this = User{.Version = Version};
}
