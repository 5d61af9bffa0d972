/*
 * Turns the actors of a stage into a set of controllers and drives them as one. Bind must come
 * before Play, because it fills the lists that Play and Stop walk through. Deposit points are read
 * from the stage's actors instead, and their totals feed the combat screen. Without a bound stage
 * the lists stay empty, the totals are 0 and the lookups find nothing.
 */
#include "world/stage/CStage.h"

#include "framework/Math.h"
#include "ui/hud/UICombat.h"
#include "world/camera/ACamera.h"
#include "world/stage/chests/ATreasureChest.h"
#include "world/stage/chests/CTreasureChest.h"
#include "world/stage/spawners/ASpawner.h"
#include "world/stage/spawners/CSpawner.h"
#include "world/stage/traps/ATrap.h"
#include "world/stage/traps/CTrap.h"
#include "world/stage/triggers/AConsumer.h"
#include "world/stage/triggers/AExchanger.h"
#include "world/stage/triggers/CExchanger.h"
#include "world/stage/triggers/CTrigger.h"

namespace controller {
namespace {

constexpr float kTelescopeWait = 1;

// Allocates one controller for each actor and binds it at once, in the actors' order. It appends
// to the list and does not clear it.
template <class Controller, class Actor>
void BindEach(actor::Members<Actor> actors, std::vector<engine::Handle<Controller>>& controllers) {
  for (Actor* actor : actors) {
    controllers.emplace_back(core::Shortcuts::Factory()->Alloc<Controller>());
    controllers.back()->Bind(actor);
  }
}

}  // namespace

// Visits spawners, traps, triggers, exchangers and chests in that order, skipping handles that
// have become null. The monsters are not among them.
template <class Visit>
void CStage::ForEachChild(Visit visit) const {
  const auto each = [&](const auto& children) {
    for (core::ControllerObject* child : children)
      if (child) visit(*child);
  };
  each(Spawners);
  each(Traps);
  each(Triggers);
  each(Exchangers);
  each(TreasureChests);
}

// Picks the deposit points out of the trigger container by type. Other triggers, and null handles,
// are passed over.
template <class Visit>
void CStage::ForEachConsumer(Visit visit) const {
  if (!AStage) return;
  for (actor::ATrigger* trigger : AStage->GetTriggers())
    if (auto* consumer = engine::As<actor::AConsumer>(trigger)) visit(*consumer);
}

CStage* CStage::SetUp(const table::RowStage& stage) {
  row = stage;
  return this;
}

core::IActor* CStage::Bind(core::IActor* actor) {
  AStage = engine::As<actor::AStage>(actor);
  // An actor of another type leaves AStage null and creates no child controllers, though the base
  // class still binds it.
  if (AStage) {
    BindEach(AStage->GetSpawners(), Spawners);
    BindEach(AStage->GetTraps(), Traps);
    BindEach(AStage->GetTriggers(), Triggers);
    BindEach(AStage->GetExchanger(), Exchangers);
    BindEach(AStage->GetTreasureCheset(), TreasureChests);
  }
  return ControllerObject::Bind(actor);
}

void CStage::Play() {
  ControllerObject::Play();
  ForEachChild([](core::ControllerObject& child) { child.Play(); });
  // The screen may be absent. It gets the maximum before the progress, both summed afresh, so a
  // stage with saved deposits starts with them shown.
  if (ui::UICombat* combat = ui::UICombat::Current) {
    combat->SetMax(GetAllConsumerRequire());
    combat->SetProgress(GetAllConsumerProgress());
  }
}

void CStage::Stop() {
  ControllerObject::Stop();
  ForEachChild([](core::ControllerObject& child) { child.Stop(); });
}

std::span<const actor::StageCurreny> CStage::GetStageCurrencys() const {
  return AStage ? AStage->GetStageCurrencys() : std::span<const actor::StageCurreny>();
}

// Two deposit points that ask for 100 and 50 give 150, whether or not they are completed.
int CStage::GetAllConsumerRequire() const {
  int sum = 0;
  ForEachConsumer([&](const actor::AConsumer& consumer) { sum = core::Math::Add(sum, consumer.Requirement); });
  return sum;
}

int CStage::GetAllConsumerProgress() const {
  int sum = 0;
  ForEachConsumer([&](const actor::AConsumer& consumer) { sum = core::Math::Add(sum, consumer.SavedProgress()); });
  return sum;
}

// First means first in the container's order, not lowest id, so this can differ from the trigger
// that Telescope picks.
actor::AConsumer* CStage::GetNowConsumer() const {
  actor::AConsumer* first = nullptr;
  ForEachConsumer([&](actor::AConsumer& consumer) {
    if (!first && !consumer.IsCompleted) first = &consumer;
  });
  return first;
}

// Considers every kind of trigger in the trigger container, not just deposit points. With ids 1
// (completed), 4 and 2, the goal is 2.
void CStage::Telescope(engine::Callback<> completed) {
  const actor::ATrigger* goal = nullptr;
  if (AStage)
    for (const actor::ATrigger* trigger : AStage->GetTriggers())
      if (trigger && !trigger->IsCompleted && (!goal || trigger->Id < goal->Id)) goal = trigger;
  actor::ACamera* camera = actor::ACamera::Current();
  // Having no camera also calls back at once, so a caller waiting for the callback is not held up.
  if (!goal || !camera) return completed();
  camera->Focus(goal->GetPosition(), kTelescopeWait, {}, std::move(completed));
}

}  // namespace controller
