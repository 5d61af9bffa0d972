#pragma once

#include "framework/ActorObject.h"

namespace controller {
class CTrap;
}  // namespace controller

namespace actor {

class AModel;

// A fixed hazard. It runs on scaled time from the moment the stage is played, and hurts hero and monsters alike.
class ATrap : public core::ActorObject {
 public:
  int Id = 0;  // with the level, the key of its hit row, and of an emitter's projectile row
  int Level = 0;
  float StartWait = 3;    // seconds before its first cycle; stagger neighbours with it
  float AttackSpeed = 1;  // the model's "AttackSpeed"

  void Describe(engine::Fields& f) override;

  int GetId() const { return Id; }
  int GetLevel() const { return Level; }
  controller::CTrap* GetController() const;

  virtual void Play() = 0;
  virtual void Stop() = 0;

 protected:
  void OnAwake() override;
  void Hurt(core::IController* target, engine::Vec3 position) const;

  engine::Handle<AModel> Model;
};

}  // namespace actor
