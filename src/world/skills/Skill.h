#pragma once

#include "engine/base/Handle.h"

namespace core {
class IController;
}

namespace doing {
class DPlayerSkillSlot;
}

// One skill of the hero, at one level.
class Skill {
 public:
  int Id = 0;
  int Level = 0;
  engine::Lease<doing::DPlayerSkillSlot> SkillSlot;  // while it plays
  engine::Lease<core::IController> owner;

  void Init(int id, int level, core::IController* newOwner);
  void Play();
  // Stops it and takes the next level, to be played. False, with nothing changed, at the last level.
  bool LevelUp();
  void Stop();
};
