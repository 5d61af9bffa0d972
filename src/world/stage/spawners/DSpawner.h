#pragma once

#include "framework/DoingObjectEx.h"

namespace actor {
class ASpawner;
}  // namespace actor

namespace controller {
class CSpawner;
}  // namespace controller

namespace doing {

// The states of a spawner: asleep, spawning, and then cooling down (looping) or waiting for the wave's death.
class DSpawner : public core::DoingObjectEx {
 protected:
  void OnInit() override;

  engine::Handle<actor::ASpawner> ASpawner;
  engine::Handle<controller::CSpawner> CSpawner;
};

class DSpawnerSleep final : public DSpawner {
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

class DSpawnerSpawn final : public DSpawner {
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

class DSpawnerWaitAllKill final : public DSpawner {
  void OnDoing(float deltatime) override;
};

class DSpawnerCooltime final : public DSpawner {
  void OnInit() override;
  void OnDoing(float deltatime) override;

  float Cooltime = 0;  // the real time at which it is over
};

}  // namespace doing
