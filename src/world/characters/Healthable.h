/*
 * Keeps a health value and its maximum, and derives life and death from the health alone. Changes
 * go through capped steps, so healing stops at the maximum and damage at 0.
 */
#pragma once

#include "framework/Math.h"

namespace controller {

class IHeathable {
 public:
  virtual int Health() const = 0;
  virtual int MaxHealth() const = 0;
  virtual void IncreaseHealth(int increase) = 0;
  virtual void DecreaseHealth(int decrease) = 0;
  virtual bool IsAlive() const = 0;
  virtual void Revival() = 0;

 protected:
  ~IHeathable() = default;
};

struct IHeathableEx {
  static bool IsDie(const IHeathable& h) { return !h.IsAlive(); }
};

class Healthable final : public IHeathable {
 public:
  explicit Healthable(int full) : health(full), maxHealth(full) {}

  // The health itself is neither raised nor cut.
  void SetMaxHealth(int max) { maxHealth = max; }

  int Health() const override { return health; }
  int MaxHealth() const override { return maxHealth; }
  // At 90 of 100, an increase of 20 gives 100.
  void IncreaseHealth(int increase) override { health = core::Math::Min(core::Math::Add(health, increase), maxHealth); }
  // At 30, a decrease of 50 gives 0, so overkill leaves no debt for a later heal.
  void DecreaseHealth(int decrease) override { health = core::Math::Max(core::Math::Subtract(health, decrease), 0); }
  bool IsAlive() const override { return health > 0; }
  void Revival() override { health = maxHealth; }

 private:
  int health;
  int maxHealth;
};

}  // namespace controller
