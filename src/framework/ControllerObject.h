#pragma once

#include "framework/DoingQueue.h"
#include "framework/IActor.h"
#include "framework/IController.h"

namespace core {

// The base of every controller: pooled, bound to one actor, and stepping its doings once a frame while it plays.
class ControllerObject : public IController {
 public:
  bool IsPlaying = false;

  IActor* Bind(IActor* actor) override;
  // The bound actor when it is a T.
  template <class T>
  T* GetActor() const {
    return engine::As<T>(Actor);
  }

  using IController::Doing;
  IDoing* Doing(IDoing* doing) override;
  // The queued doings that are a T, in order, finished ones that have not been collected yet included.
  // The queue must not change during the walk.
  template <class T>
  DoingQueue::Of<T> GetDoings() const {
    return {doingQueue};
  }
  // The first of those, or null.
  template <class T>
  T* GetDoing() const {
    for (T* doing : GetDoings<T>()) return doing;
    return nullptr;
  }
  // Returns every queued doing to the pool, finished or not.
  void ClearDoings() { doingQueue.Clear(); }
  virtual void Pause(bool pause);

  void Play() override;
  virtual void Stop();
  void Update(float deltatime) override { doingQueue.Doing(deltatime); }

  engine::Vec3 Position() const override;
  void SetPosition(engine::Vec3 value) override;
  engine::Vec3 Velocity() const override;
  void SetVelocity(engine::Vec3 velocity) override;

  void Init() override { ClearDoings(); }
  void Restore() override;
  void RestoreSelf() override { ReturnToFactory(); }

 private:
  DoingQueue doingQueue;
  engine::Vec3 position{0};  // the last one set; it answers while no actor is bound
};

}  // namespace core
