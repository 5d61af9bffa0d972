#pragma once

#include "framework/ControllerObject.h"
#include "framework/DoingObject.h"

namespace core {

// The base of the game's doings. It learns its controller at its first step, when OnInit runs before OnDoing.
class DoingObjectEx : public DoingObject {
 public:
  engine::Handle<IController> Controller;

  void Init() override;
  void Doing(float deltatime, IController* subject) override;

  template <class T = IController>
  T* GetController() const {
    return engine::As<T>(Controller);
  }
  template <class T = IActor>
  T* GetActor() const {
    return Controller ? engine::As<T>(Controller->Actor) : nullptr;
  }

  // Queues a T beside this doing. Null before this one's first step.
  template <class T>
  T* Doing() {
    return Controller ? Controller->Doing<T>() : nullptr;
  }
  // The state switch: a T takes this doing's place.
  template <class T>
  T* FinishAndDoing() {
    Finish();
    return Doing<T>();
  }

 protected:
  virtual void OnInit() {}
  virtual void OnDoing(float /*deltatime*/) {}
};

}  // namespace core
