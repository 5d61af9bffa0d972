#pragma once

#include <vector>

#include "framework/ActorObject.h"
#include "game/records/StageWrapper.h"

namespace actor {

class ATriggerButton;
class AUINode;
class TriggerEvent;

// A spot of the stage that completes, and then runs its events. Standing on its button fills a gauge.
class ATrigger : public core::ActorObject {
 public:
  int Id = 0;         // the key of its saved record, unique among a stage's triggers and chests; lowest is shown first
  bool Loop = false;  // opens again after its events have run
  std::vector<engine::Handle<TriggerEvent>> TriggerEvents;  // run on completion, in this order
  float GaugeSpeed = 1;                // how much of the gauge a second fills, or empties while the hero is away
  engine::Handle<engine::Node> Focus;  // where the camera goes to show the events; without it, it stays
  float FocusSec = 2;                  // how long it looks

  float Gauage = 0;
  bool IsPress = false;
  bool IsCompleted = false;

  void Describe(engine::Fields& f) override;

  bool IsLoop() const { return Loop; }
  // Completions of a pad or a custom trigger; currency paid into a deposit point.
  int SavedProgress() const;

  virtual void SetComplete(bool completed);
  virtual void Play() {}
  virtual void Stop() {}
  virtual void OnPush(bool push);
  virtual void OnSetGauage(float gauage);
  virtual void OnUpdate(float deltaTime);

  void SetActiveButton(bool active);
  engine::Vec3 GetUIScreenPosition() const;
  void FeedbackAnimation();

  void OnFrame() override;

 protected:
  void OnAwake() override;
  void FindRecord();
  // From now on the widget stays at GetUIScreenPosition.
  void Pin(const engine::Component& widget) const;
  // The two halves of remembering a completion, for the kinds that come back completed after a restart.
  void SaveCompletion();
  void RestoreCompletion();

  TriggerWrapper Data;

 private:
  void RunEvents();

  engine::Handle<ATriggerButton> TriggerButton;
  engine::Handle<AUINode> UINode;
  bool CanFocus = false;  // a completion that is only being restored is not shown
};

}  // namespace actor
