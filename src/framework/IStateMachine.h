#pragma once

#include "engine/base/Object.h"
#include "engine/tasks/Task.h"

namespace core {

class IUpdatable : public engine::Object {
 public:
  virtual void Update(float deltatime) = 0;
};

// Something that is entered, stepped and left: a scene or a page.
class IStateMachine : public IUpdatable {
 public:
  virtual engine::Task Enter() = 0;
  virtual engine::Task Leave() = 0;
};

}  // namespace core
