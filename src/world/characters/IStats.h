#pragma once

namespace controller {

// What the hero and monsters have, and summons and traps don't. All but the health are per mille.
class IStats {
 public:
  virtual void UpdateStats() = 0;
  virtual int GetAttackPower() const = 0;
  virtual int GetMoveSpeed() const = 0;
  virtual int GetAttackSpeed() const = 0;
  virtual int GetAttackRange() const = 0;
  virtual int GetMaxHealth() const = 0;
  virtual int GetHealthRecovery() const = 0;
  virtual int GetLucky() const = 0;

 protected:
  ~IStats() = default;
};

}  // namespace controller
