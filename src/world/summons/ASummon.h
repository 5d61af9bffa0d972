#pragma once

#include "world/characters/ACharacter.h"
#include "world/summons/CSummon.h"

namespace actor {

// A summoned body. It decides how it moves and when it attacks; the attacks go through its summon.
// It is placed at its caster and put on the caster's side before it appears.
class ASummon : public ACharacter {
 public:
  // `completed` starts the life countdown.
  virtual void Appear(engine::Callback<> completed) = 0;
  // `completed` sends the summon back to its pools.
  virtual void Disappear(engine::Callback<> completed) = 0;

  void Bind(core::IController* controller) override;

 protected:
  void OnAwake() override;
  void OnFrame() final;
  // Once a frame while it is bound and time moves, during its entrance and its exit too.
  virtual void Step(float /*deltatime*/) {}

  controller::CSummon* Summon() const { return GetController<controller::CSummon>(); }
  // Null once the caster has gone back to its pool.
  core::IController* Caster() const { return Summon() ? Summon()->GetOwner() : nullptr; }
  // Toward the nearest character in the caster's range, or else the way the caster faces.
  engine::Vec3 AimAtNearest() const;

  // Whether something that entered the body's area is an enemy of a living summon.
  bool Touches(const engine::Collider& other) const;
  void HitTouched(const engine::Collider& other);
  // The exit of a body whose model has a death to play.
  void DieThen(engine::Callback<> completed);

  // Adds the frame to `gathered`, and answers whether `every` seconds have passed; it then starts over.
  static bool IsDue(float& gathered, float deltatime, float every);

 private:
  engine::Task Linger(engine::Callback<> completed);
};

}  // namespace actor
