#pragma once

#include "engine/base/Geometry.h"
#include "framework/SceneObject.h"

namespace core {

class IActor;
class IDoing;

// The logic of one entity.
class IController : public SceneObject {
 public:
  engine::Handle<IActor> Actor;  // null while unbound
  engine::Vec3 LookAt{0};        // the direction of the last velocity that was not zero

  // Binds both ways and returns the actor. Null unbinds.
  virtual IActor* Bind(IActor* actor) = 0;
  // Queues a doing, which takes its first step in the next pass.
  virtual IDoing* Doing(IDoing* doing) = 0;
  // Takes a T from the scene's pool and queues it.
  template <class T>
  T* Doing() {
    return static_cast<T*>(Doing(Factory()->Alloc<T>()));
  }

  virtual engine::Vec3 Position() const = 0;
  virtual void SetPosition(engine::Vec3 position) = 0;
  virtual engine::Vec3 Velocity() const = 0;
  virtual void SetVelocity(engine::Vec3 velocity) = 0;
  virtual void Play() = 0;
};

}  // namespace core
