#pragma once

#include "framework/DoingObjectEx.h"
#include "world/hero/APlayer.h"
#include "world/hero/CPlayer.h"

namespace doing {

// The base of the doings that only the hero runs.
class DPlayer : public core::DoingObjectEx {
 protected:
  // From the first step on.
  controller::CPlayer& Hero() const {
    return *engine::Handle<controller::CPlayer>(GetController<controller::CPlayer>());
  }
  // Null while the hero has no actor.
  actor::APlayer* HeroActor() const { return GetActor<actor::APlayer>(); }
};

// Walks where the lever points.
class DPlayerMove final : public DPlayer {
  void OnDoing(float deltatime) override;
};

class DPlayerNoDamage final : public DPlayer {
 public:
  float Duration = 0;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

// Has the stats read again.
class DPlayerUpdateStats final : public core::DoingObjectEx {
  void OnInit() override;
};

// Heals once a second.
class DHealthRecovery final : public core::DoingObject {
 public:
  float time = 0;

  void Init() override;
  void Doing(float deltatime, core::IController* subject) override;
};

}  // namespace doing
