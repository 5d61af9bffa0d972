#pragma once

#include <optional>

#include "engine/base/Callback.h"
#include "framework/ControllerObject.h"
#include "world/characters/Healthable.h"
#include "world/characters/Hit.h"

namespace table {
struct RowHit;
struct RowSpeechBubble;
}  // namespace table

namespace controller {

// What every fighting thing shares: health, and the one rule by which a hit is taken.
class CCharacter : public core::ControllerObject, public IAttacker, public IHealer {
 public:
  std::optional<Healthable> healthable;  // none until the first SetMaxHealth

  engine::Callback<> OnAppear;
  engine::Callback<> OnDisappear;
  engine::Callback<> OnKill;
  engine::Event<> OnDie;
  engine::Callback<> OnGiveDamage;        // on the one struck, after every hit that lands
  engine::Callback<> OnTakeDamage;        // on the attacker, after a hit that lands and doesn't kill
  engine::Callback<int, int> OnUpdateHP;  // health and its maximum; neither Die nor Revival raises it
  engine::Callback<> OnRevival;

  float StunAt = 0;  // the real time until which it is held; 0 when it isn't

  virtual bool StunImmune() const { return false; }
  virtual bool ForceImmune() const { return false; }
  virtual bool SlowImmune() const { return false; }

  virtual void Speech(const table::RowSpeechBubble& row, engine::Callback<> onCompleted = {});
  void TakeHit(core::IController* hitter, controller::Hit hit) override;
  // Whether the hit landed. None does on the dead, or while time stands still.
  virtual bool Hit(core::IController* attacker, const controller::Hit& hit);
  virtual void Kill(core::IController* defencer);
  virtual void Die(core::IController* attacker);
  virtual void Revival(engine::Vec3 pos);
  void Heal(core::IController* healer, int heal) override;

  // One without a health record counts as dead.
  bool IsDie() const { return !healthable || IHeathableEx::IsDie(*healthable); }
  engine::Vec3 GetHitPosition() const;
  // The first call gives full health; later ones only move the maximum.
  void SetMaxHealth(int health);
  void SetFullHP();

  // Stops the body and its walk.
  void Halt();
  // For whatever steers this character: true while a stun or a knock-back holds it. It lets go of one that is over.
  bool WaitOutStun();

  // The first queued T that has not finished, or null.
  template <class T>
  T* GetRunning() const {
    for (T* doing : GetDoings<T>())
      if (!doing->IsFinished) return doing;
    return nullptr;
  }

  void Init() override;
  void Restore() override;

 private:
  void ReportHealth() const;
  void Stagger(const table::RowHit& row, const core::IController* attacker);
};

}  // namespace controller
