#pragma once

#include <span>

#include "world/characters/AEffect.h"

namespace engine {
class EdgeCollider;
class LineRenderer;
}  // namespace engine

namespace actor {

class ACharacterDetector;

// A beam, with a line renderer and an edge trigger on its node and a detector below it. Its side is its
// template's tag. The node stays at the world's origin.
class ALaser final : public AEffect {
 public:
  void Init() override;
  ACharacterDetector* GetCharacterDetector() const { return CharacterDetector; }
  // Shows the whole beam, shrinks it toward its end, and then ends it.
  ALaser* Play(engine::Vec3 from, engine::Vec2 to);

 private:
  void OnAwake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Task OnAni(engine::Vec2 from, engine::Vec2 to);
  void SetLine(engine::Vec2 from, engine::Vec2 to);
  void SetDetecting(bool detecting);

  engine::Handle<engine::LineRenderer> line_;
  engine::Handle<engine::EdgeCollider> edge_;
  engine::Handle<ACharacterDetector> CharacterDetector;
};

}  // namespace actor
