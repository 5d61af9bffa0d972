#pragma once

#include "engine/scene/Node.h"
#include "framework/pools/IFactoryObject.h"

namespace core {

class IController;

// The engine's side of one entity. Its node is GetNode().
class IActor : public engine::Component, public IFactoryObject {
 public:
  engine::Handle<IController> Controller;  // null while unbound

  virtual void Bind(IController* controller) = 0;
  virtual engine::Vec3 GetPosition() const = 0;
  virtual void SetPosition(engine::Vec3 position) = 0;
  virtual void SetActiveColider(bool active) = 0;
  virtual engine::Vec3 GetVelocity() const = 0;
  virtual void SetVelocity(engine::Vec3 velocity) = 0;
};

}  // namespace core
