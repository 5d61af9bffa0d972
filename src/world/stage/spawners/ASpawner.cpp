#include "world/stage/spawners/ASpawner.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "framework/EX.h"
#include "world/stage/StageAccess.h"
#include "world/stage/spawners/ASpawnPoint.h"
#include "world/stage/triggers/ATriggerCustom.h"

namespace actor {
namespace {

const engine::Registered<ASpawner> registered{"ASpawner"};

}  // namespace

void ASpawner::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("IsPause", IsPause);
  f("Cooltime", Cooltime);
  f("Loop", Loop);
  f("Conditions", Conditions);
  f("TriggerCustom", TriggerCustom);
  f("ForceFever", ForceFever);
}

void ASpawner::OnAwake() {
  Init();
  Points = GetNode()->GetAllInChildren<ASpawnPoint>();
  Colliders = GetNode()->GetAllInChildren<engine::Collider>();
  IsTrigger = std::ranges::any_of(Colliders, [](const engine::Collider* collider) { return collider->IsEnabled(); });
}

bool ASpawner::CheckConditions() const { return std::ranges::all_of(Conditions, &Condition::Check); }

void ASpawner::PushTrigger() {
  if (TriggerCustom) TriggerCustom->SetComplete(true);
}

// The area is off while its wave is out, and nothing watches it then: a hero who walked out meanwhile has left.
void ASpawner::SetActiveColider(bool active) {
  if (active && !StillHoldsPresser()) Presser = nullptr;
  ActorObject::SetActiveColider(active);
  for (engine::Collider* collider : Colliders)
    if (collider) collider->SetEnabled(active);
}

bool ASpawner::IsArmed() const {
  return std::ranges::any_of(Colliders,
                             [](const engine::Collider* collider) { return collider && collider->IsEnabled(); });
}

bool ASpawner::StillHoldsPresser() const {
  engine::Collider* body = PresserBody;
  if (!Presser || !body || !body->IsOn()) return false;
  return std::ranges::any_of(Colliders, [body](engine::Collider* area) { return area && area->Overlaps(*body); });
}

// A hero who is already the presser has not come in: switching the area on over it is no entry to judge.
void ASpawner::OnTriggerEnter(engine::Collider& other) {
  if (Presser || !stage::HeroOf(other) || !CheckConditions()) return;
  Presser = core::EX::GetController(other);
  PresserBody = &other;
}

// Nor is switching it off a leaving, or a looping spawner would have to judge the hero afresh for each wave.
void ASpawner::OnTriggerExit(engine::Collider& other) {
  if (IsArmed() && stage::HeroOf(other)) Presser = nullptr;
}

}  // namespace actor
