#pragma once

#include <string_view>

#include "engine/render/Material.h"

// How characters are drawn as their health falls, and when they are hit.
struct Materials {
  static constexpr std::string_view kSetting = "materialCatalogue";
  static const Materials& Get();

  engine::Material Default;      // Above three quarters of full health.
  engine::Material HP_Middle;    // Above half.
  engine::Material HP_Low;       // Above a quarter.
  engine::Material HP_Deadly;    // The rest.
  engine::Material Damaged;      // The flash of a hit.
  engine::Material DamagedBoss;  // The same on a boss.
  float DamagedDuration = 0;     // Seconds that the flash lasts.
  float DamagedBossDuration = 0;
  float DamagedPunch = 0;  // How hard a hit jolts the character's scale.
  float DamagedBossPunch = 0;

  // By the fraction of health left.
  const engine::Material& GetDefault(float hp) const;
  const engine::Material& GetDamaged() const { return Damaged; }
  const engine::Material& GetDamagedBoss() const { return DamagedBoss; }
  float GetDamagedDuration() const { return DamagedDuration; }
  float GetDamagedBossDuration() const { return DamagedBossDuration; }
  float GetDamagedPunch() const { return DamagedPunch; }
  float GetDamagedBossPunch() const { return DamagedBossPunch; }

  void Describe(engine::Fields& f);
};
