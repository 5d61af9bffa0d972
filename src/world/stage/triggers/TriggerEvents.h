#pragma once

#include <string>

#include "world/stage/triggers/TriggerEvent.h"

namespace actor {

class APoint;

// Sets a trigger of the first animator on or below its node.
class ATriggerEventAnimatorSetTrigger final : public TriggerEvent {
 public:
  std::string AnimatorTriggerKey = "Push";  // the animator's trigger
  void Describe(engine::Fields& f) override;

 private:
  void OnPressed() override;
};

// Switches the colliders on and below its node.
class ATriggerEventColliderActive final : public TriggerEvent {
 public:
  bool IsActive = true;  // on or off
  void Describe(engine::Fields& f) override;

 private:
  void OnPressed() override;
};

// Switches its own node.
class ATriggerEventNodeActive final : public TriggerEvent {
 public:
  bool IsActive = true;  // on or off
  void Describe(engine::Fields& f) override;

 private:
  void OnPressed() override;
};

// Clears the stage.
class ATriggerEventNextStage final : public TriggerEvent {
  void OnPressed() override;
};

// Pauses or wakes the first spawner on or below its node.
class ATriggerEventSpawnerPause final : public TriggerEvent {
 public:
  bool IsPause = true;  // false wakes it
  void Describe(engine::Fields& f) override;

 private:
  void OnPressed() override;
};

// Has the hero carried to another place, unless it is on its way already.
class ATriggerEventWarp final : public TriggerEvent {
 public:
  engine::Handle<APoint> WarpPoint;  // where it is set down
  void Describe(engine::Fields& f) override;

 private:
  void OnPressed() override;
};

}  // namespace actor
