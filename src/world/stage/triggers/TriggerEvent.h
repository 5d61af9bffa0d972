#pragma once

#include "engine/tasks/Task.h"
#include "framework/ActorObject.h"

namespace actor {

// Something that a trigger does on completion. It sits on the node that it acts on, which may be inactive.
class TriggerEvent : public core::ActorObject {
 public:
  float WaitSec = 0;   // from the completion, or the end of its camera focus, to the act
  int PressCount = 1;  // the completions that it takes; from then on every one acts

  void Describe(engine::Fields& f) override;
  engine::Task Pressed();

 protected:
  virtual void OnPressed() = 0;
};

}  // namespace actor
