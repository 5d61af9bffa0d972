#pragma once

#include "engine/base/Geometry.h"

namespace core {
class IController;
}

namespace controller {

// One blow, as an attack body delivers it.
struct Hit {
  int Id = 0;  // with Level, the key of its hit row
  int Level = 0;
  engine::Vec3 Position{0};  // where its effects appear
  int Multi = 1;             // multiplies the row's damage
};

class IAttacker {
 public:
  // An attack body hands its owner a hit to deliver. `hitter` is the one who is struck.
  virtual void TakeHit(core::IController* hitter, Hit hit) = 0;

 protected:
  ~IAttacker() = default;
};

class IHealer {
 public:
  virtual void Heal(core::IController* healer, int heal) = 0;

 protected:
  ~IHealer() = default;
};

}  // namespace controller
