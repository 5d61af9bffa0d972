#pragma once

#include "framework/SceneObject.h"

namespace core {

// One action or state of a controller, stepped once a frame while it is queued.
class IDoing : public SceneObject {
 public:
  bool IsFinished = false;  // the queue returns it to the pool at its next turn
  bool IsPaused = false;    // it keeps its place, and is not stepped

  virtual void Doing(float deltatime, IController* subject) = 0;
  virtual void Pause(bool pause) = 0;
};

class DoingObject : public IDoing {
 public:
  virtual void Finish() { IsFinished = true; }
  void Pause(bool pause) override { IsPaused = pause; }

  void Init() override { IsFinished = IsPaused = false; }
  void Restore() override { IsFinished = IsPaused = true; }
  void RestoreSelf() override { ReturnToFactory(); }
};

}  // namespace core
