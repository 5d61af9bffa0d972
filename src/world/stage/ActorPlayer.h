#pragma once

#include "framework/ControllerObject.h"

namespace controller {

// The controller of a fixture of the stage, whose actor does the work and is played and stopped along with it.
template <class Fixture, class Base = core::ControllerObject>
class ActorPlayer : public Base {
 public:
  Fixture* GetActor() const { return engine::As<Fixture>(this->Actor); }

  void Play() override {
    Base::Play();
    if (Fixture* actor = GetActor()) actor->Play();
  }

  void Stop() override {
    Base::Stop();
    if (Fixture* actor = GetActor()) actor->Stop();
  }
};

}  // namespace controller
