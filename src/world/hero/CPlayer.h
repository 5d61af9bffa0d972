#pragma once

#include <memory>

#include "tables/rows/ProgressRows.h"
#include "world/characters/CCharacter.h"
#include "world/characters/IStats.h"

class SkillManager;

namespace doing {
class DPlayerLucky;
}

namespace controller {

enum class PlayerState { Normal, FeverReady, Fever };

// The hero. Its stats are the row of its costume and level, plus the raises it has learned.
class CPlayer final : public CCharacter, public IStats {
 public:
  CPlayer();
  ~CPlayer() override;

  static inline engine::Handle<CPlayer> Current;

  std::unique_ptr<::SkillManager> SkillManager;  // made by each Play; none without a player record
  table::RowCostumeStat RowCostumeStat;          // the row in force
  bool NoDamage = false;
  engine::Callback<PlayerState, int, int> OnFever;  // the state, the gauge and its maximum
  int FeverProgress = 0;
  engine::Lease<engine::Object> CloseUpBy;  // the doing that has the camera zoomed in on the hero

  // Equips the costume and takes its stats and its actor. One that isn't owned gives way to the default costume.
  void SetCostume(int id, const engine::Callback<>& completed = {});
  // During a fever, the fever row of that costume and level takes its place until the fever ends.
  void SetStat(const table::RowCostumeStat& stat);
  int GetStatUpValue(table::StatType statType) const;

  void UpdateStats() override;
  int GetAttackPower() const override { return Raised(RowCostumeStat.AttackPower, table::StatType::AttackPower); }
  int GetMoveSpeed() const override { return Raised(RowCostumeStat.MoveSpeed, table::StatType::MoveSpeed); }
  int GetAttackSpeed() const override { return Raised(RowCostumeStat.AttackSpeed, table::StatType::AttackSpeed); }
  int GetAttackRange() const override { return Raised(RowCostumeStat.AttackRange, table::StatType::AttackRange); }
  int GetMaxHealth() const override { return Raised(RowCostumeStat.Health, table::StatType::Health); }
  int GetHealthRecovery() const override {
    return Raised(RowCostumeStat.HealthRecovery, table::StatType::HealthRecovery);
  }
  int GetLucky() const override { return Raised(RowCostumeStat.Lucky, table::StatType::Lucky); }

  int GetFeverMaxProgress() const { return RowCostumeStat.FeverMaxGuage; }
  float GetFeverDurationSec() const { return table::Thousandths(RowCostumeStat.FeverDuration); }
  // Puts the stats of that state in force and reports the gauge.
  void SetFeverMode(PlayerState state, int progress, int max);

  ::SkillManager* GetSkillManager() const { return SkillManager.get(); }
  // The first lucky mark that can act now, or null.
  doing::DPlayerLucky* GetLuckyMan() const;
  // Two seconds in which nothing hurts.
  void MomentNoDamage();

  void Init() override;
  void Restore() override;
  void Play() override;
  void Stop() override;
  void TakeHit(core::IController* defencer, controller::Hit hit) override;
  bool Hit(core::IController* attacker, const controller::Hit& hit) override;
  void Kill(core::IController* defencer) override;
  void Die(core::IController* attacker) override;

 private:
  int Raised(int base, table::StatType statType) const { return core::Math::Add(base, GetStatUpValue(statType)); }
  void PutInForce(bool fever);
  void AddFever(int points);

  table::RowCostumeStat given_;  // the row last given to SetStat, to which a fever returns
};

}  // namespace controller
