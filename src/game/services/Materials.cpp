/*
 * Picks a character's material by health from a catalogue loaded on first use.
 */
#include "game/services/Materials.h"

#include "game/services/Catalogue.h"

const Materials& Materials::Get() { return CurrentCatalogue<Materials>(); }

const engine::Material& Materials::GetDefault(float hp) const {
  // A bound belongs to the band below it: exactly 0.75 gives HP_Middle, and 0.25 gives HP_Deadly,
  // as do 0 and less.
  return hp > 0.75f ? Default : hp > 0.5f ? HP_Middle : hp > 0.25f ? HP_Low : HP_Deadly;
}

void Materials::Describe(engine::Fields& f) {
  f("Default", Default);
  f("HP_Middle", HP_Middle);
  f("HP_Low", HP_Low);
  f("HP_Deadly", HP_Deadly);
  f("Damaged", Damaged);
  f("DamagedBoss", DamagedBoss);
  f("DamagedDuration", DamagedDuration);
  f("DamagedBossDuration", DamagedBossDuration);
  f("DamagedPunch", DamagedPunch);
  f("DamagedBossPunch", DamagedBossPunch);
}
