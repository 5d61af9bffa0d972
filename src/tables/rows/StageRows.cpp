/*
 * Names the fields of the stage, monster, item, drop and speech rows to engine::Fields, with a
 * Refers mark on the strings that point to other content. RowMonster hands its base part to
 * LevelRow::Describe, while the others derive from Row directly and name their own key fields.
 */
#include "tables/rows/StageRows.h"

namespace table {

void RowStage::Describe(engine::Fields& f) {
  f("Id", Id);
  f("CoffeeTimeReward", CoffeeTimeReward);
  f("DonationLevel", DonationLevel);
  f("Donation", Donation);
  f("MaxDonation", MaxDonation);
  f("FreeReward", FreeReward);
  f("Path", Path, engine::Refers::Template);
  f("BGM", BGM, engine::Refers::Sound);
  f("ClearAd", ClearAd);
  f("StartCutScene", StartCutScene, engine::Refers::Template);
  f("EndCutScene", EndCutScene, engine::Refers::Template);
}

void RowMonster::Describe(engine::Fields& f) {
  LevelRow::Describe(f);
  f("Path", Path, engine::Refers::Template);
  f("Scale", Scale);
  f("Exp", Exp);
  f("Attack", Attack);
  f("Health", Health);
  f("Speed", Speed);
  f("Drop", Drop);
  f("Boss", Boss);
  f("StunImmune", StunImmune);
  f("ForceImmune", ForceImmune);
  f("SlowImmune", SlowImmune);
}

// ItemCategory, Id and Level together form IndexKey, so two items may share an Id if their
// category or level differs.
void RowItem::Describe(engine::Fields& f) {
  f("ItemCategory", ItemCategory);
  f("Id", Id);
  f("Level", Level);
  f("Grade", Grade);
  f("KeyItem", KeyItem);
  f("AutoAbserb", AutoAbserb);
  f("Icon", Icon, engine::Refers::Icon);
  f("Actor", Actor, engine::Refers::Template);
}

void RowItemDrop::Describe(engine::Fields& f) {
  f("Id", Id);
  f("ItemCategory", ItemCategory);
  f("DropType", DropType);
  f("ItemId", ItemId);
  f("ItemLevel", ItemLevel);
  f("AmountMin", AmountMin);
  f("AmountMax", AmountMax);
  f("Chance", Chance);
  f("Split", Split);
}

void RowSpeechBubble::Describe(engine::Fields& f) {
  f("Id", Id);
  f("SpeechType", SpeechType);
  // The mark covers the text key alone; Id is plain here, because what it names depends on
  // SpeechType.
  f("Key", Key, engine::Refers::TextKey);
  f("Duration", Duration);
  f("Chance", Chance);
}

}  // namespace table
