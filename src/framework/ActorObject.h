#pragma once

#include "framework/IActor.h"
#include "framework/IController.h"

namespace engine {
class Body;
class CapsuleCollider;
class CircleCollider;
}  // namespace engine

namespace core {

// The base of every actor. Subclasses do their creation step in OnAwake.
class ActorObject : public IActor, public Shortcuts {
 public:
  // Each of these three is authored, or else the first of its kind on the actor's own node.
  engine::Handle<engine::Body> Body;
  engine::Handle<engine::CapsuleCollider> CapsuleShape;
  engine::Handle<engine::Collider> Shape;

  void Describe(engine::Fields& f) override;

  engine::Body* GetBody() const { return Body; }
  engine::CircleCollider* GetCircleShape() const;

  void Bind(IController* controller) override { Controller = controller; }
  // The bound controller when it is a T.
  template <class T>
  T* GetController() const {
    return engine::As<T>(Controller);
  }

  engine::Vec3 GetPosition() const override { return GetNode()->Position(); }
  void SetPosition(engine::Vec3 position) override { GetNode()->SetPosition(position); }
  // Switching off also stops the body.
  void SetActiveColider(bool active) override;
  engine::Vec3 GetVelocity() const override;
  void SetVelocity(engine::Vec3 velocity) override;
  virtual void LookRight() { Face(1); }
  virtual void LookLeft() { Face(-1); }
  // The actor faces right afterwards.
  virtual void SetScale(float scale);

  void Init() override { GetNode()->SetActive(true); }
  void Restore() override { GetNode()->SetActive(false); }
  void RestoreSelf() override;

 protected:
  virtual void OnAwake() {}
  void OnCreate() override;

  float _scale = 1;  // the last one given to SetScale

 private:
  void Face(float side);
};

}  // namespace core
