#pragma once

#include "engine/tasks/Tween.h"
#include "framework/ActorObject.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace actor {

class AModel;

// A pickup in the world. Its node moves over the floor, and the model below it does the jumping.
class AItem final : public core::ActorObject {
 public:
  void Init() override;
  void Restore() override;

  // Hops to within a unit of its position + offset.
  void Appear(engine::Vec2 offset, engine::Callback<> completed);
  void Idle();
  // Starts to blink after a while.
  void WaitDisappear();
  // Jumps up, and comes down again in flight.
  void ReadyAbserb(engine::Callback<> completed);
  void Abserb(engine::Callback<> completed);

 private:
  void OnAwake() override;
  void ResetLook();

  engine::Handle<engine::SpriteRenderer> ModelRenderer;
  engine::Handle<AModel> model;
  engine::Vec3 initModelPosition{0};
  engine::Vec3 initModelScale{1};
  engine::Tween AppearSequence, ReadySequence, AbserbSequence, DisappearSequence;
  engine::Callback<> completed_;  // of the move that is under way; they come one at a time
};

}  // namespace actor
