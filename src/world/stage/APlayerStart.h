#pragma once

#include <vector>

#include "world/characters/APoint.h"

namespace engine {
class Animator;
}  // namespace engine

namespace actor {

// A checkpoint: the hero who walks through its area will revive here. An animator on its node gets the flag "Lit"
// while it is the current one.
class APlayerStartPoint final : public APoint {
 public:
  int Id = 0;  // unique in its stage; a fresh visit starts at 0

  void Describe(engine::Fields& f) override;

  void OnFrame() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

// Holds a stage's checkpoints, as its descendants.
class APlayerStart final : public core::ActorObject {
 public:
  // That of the saved checkpoint, or the world's origin when no point has its id.
  engine::Vec3 GetCurrentPoint() const;

 private:
  void OnAwake() override;
  std::vector<engine::Handle<APlayerStartPoint>> Points;
};

}  // namespace actor
