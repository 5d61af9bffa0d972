/*
 * Holds the hero's simpler doings: walking by the lever, a spell without damage, a stat refresh
 * and steady healing. Walking sets the velocity anew at each step, unless the hero is dead or
 * stunned.
 */
#include "world/hero/DPlayer.h"

#include "world/hero/Lever.h"

namespace doing {

void DPlayerMove::OnDoing(float) {
  constexpr float kSlowestPace = 0.5f;
  if (Hero().IsDie()) return Hero().Halt();
  if (Hero().WaitOutStun()) return;

  engine::Vec2 lever = controller::Lever();
  float pace = engine::Length(lever);
  // A lever of length 0.1 is scaled by 5 up to 0.5, with its direction kept. Zero is left out: it
  // means standing still, and would be divided by.
  if (pace > 0 && pace < kSlowestPace) {
    lever *= kSlowestPace / pace;
    pace = kSlowestPace;
  }
  Hero().SetVelocity({lever * table::Thousandths(Hero().GetMoveSpeed()), 0});
  if (HeroActor()) HeroActor()->SetMoveSpeed(pace);
}

void DPlayerNoDamage::OnInit() {
  Duration = 2;
  Hero().NoDamage = true;
}

void DPlayerNoDamage::OnDoing(float deltatime) {
  Duration -= deltatime;
  if (Duration > 0) return;
  Hero().NoDamage = false;
  Finish();
}

void DPlayerUpdateStats::OnInit() {
  if (auto* stats = GetController<controller::IStats>()) stats->UpdateStats();
  Finish();
}

void DHealthRecovery::Init() {
  DoingObject::Init();
  time = 0;
}

void DHealthRecovery::Doing(float deltatime, core::IController* subject) {
  time += deltatime;
  if (time < 1) return;
  time = 0;
  const auto* stats = engine::As<controller::IStats>(subject);
  auto* patient = engine::As<controller::IHealer>(subject);
  // Recovery is in thousandths of maximum health: 20 with a maximum of 500 heals 10.
  if (stats && patient)
    patient->Heal(subject, core::Math::MulDiv(stats->GetHealthRecovery(), stats->GetMaxHealth(), 1000));
}

}  // namespace doing
