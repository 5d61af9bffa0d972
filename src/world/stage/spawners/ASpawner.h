#pragma once

#include <span>
#include <vector>

#include "framework/ActorObject.h"
#include "world/stage/spawners/Condition.h"

namespace actor {

class ASpawnPoint;
class ATriggerCustom;

// An area that releases a wave when the hero is in it. With no enabled collider, it does so wherever the hero is.
class ASpawner final : public core::ActorObject {
 public:
  bool IsPause = false;                          // sends no wave until an event wakes it
  float Cooltime = 1;                            // real seconds from the death of a wave until the area is armed again
  bool Loop = true;                              // false: one wave for each visit to the stage
  std::vector<Condition> Conditions;             // all must hold as the hero enters; one who stays is not judged again
  engine::Handle<ATriggerCustom> TriggerCustom;  // completed when the wave has died; not by a looping spawner
  bool ForceFever = false;                       // the next wave fills the hero's fever gauge

  engine::Handle<core::IController> Presser;  // the hero, from its entry until it leaves the area

  void Describe(engine::Fields& f) override;

  bool SetPause(bool pause) { return IsPause = pause; }
  bool IsForceFever() const { return ForceFever; }
  void CompletedForceFever() { ForceFever = false; }
  bool HasTrigger() const { return TriggerCustom != nullptr; }
  bool IsPressed() const { return !IsPause && (Presser || !IsTrigger); }
  float GetCooltime() const { return Cooltime; }
  bool IsLoop() const { return Loop; }
  std::span<const engine::Handle<ASpawnPoint>> GetSpawnPoints() const { return Points; }
  bool CheckConditions() const;
  void PushTrigger();

  void SetActiveColider(bool active) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void OnAwake() override;
  bool IsArmed() const;
  bool StillHoldsPresser() const;

  engine::Handle<engine::Collider> PresserBody;  // the collider of the hero's that came in
  std::vector<engine::Handle<ASpawnPoint>> Points;
  std::vector<engine::Handle<engine::Collider>> Colliders;
  bool IsTrigger = false;  // it has an area
};

}  // namespace actor
