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

// Arming the area around a hero who has stayed counts as an entry, which is how a looping spawner goes on.
void ASpawner::SetActiveColider(bool active) {
  ActorObject::SetActiveColider(active);
  for (engine::Collider* collider : Colliders)
    if (collider) collider->SetEnabled(active);
}

void ASpawner::OnTriggerEnter(engine::Collider& other) {
  if (stage::HeroOf(other) && CheckConditions()) Presser = core::EX::GetController(other);
}

void ASpawner::OnTriggerExit(engine::Collider& other) {
  if (stage::HeroOf(other)) Presser = nullptr;
}

}  // namespace actor
