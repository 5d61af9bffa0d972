#pragma once

#include <string>

#include "engine/tasks/Tween.h"
#include "world/characters/ACharacterDetector.h"
#include "world/characters/AEffect.h"
#include "world/characters/APoint.h"
#include "world/characters/AShadow.h"

namespace engine {
class Renderer;
}

namespace table {
struct RowSpeechBubble;
}

namespace actor {

// The base of the actors of characters. Each of its parts is found on creation, and any may be missing.
class ACharacter : public core::ActorObject {
 public:
  engine::Handle<AModel> Model;
  engine::Handle<AShadow> Shadow;
  engine::Handle<ACharacterDetector> CharacterDetector;
  engine::Handle<engine::Renderer> Renderer;  // the figure
  engine::Handle<AHitPoint> HitPoint;
  engine::Handle<AUINode> UINode;
  float MoveSpeed = 1;  // the pace of the walk animation; a velocity is taken only while it is above 0
  engine::Tween SequenceDamage;
  float hp_rate = 1;
  engine::Lease<AEffect> Slow;
  engine::Lease<AEffect> Stun;

  // A line that can't be shown completes at once, and gives false.
  virtual bool Speech(const table::RowSpeechBubble& row, engine::Callback<> onCompleted = {});
  virtual void SetMoveSpeed(float speed);
  virtual void Attack();
  virtual void SetAttackSpeed(float speed);
  virtual void Damage();

  AModel* GetModel() const { return Model; }
  ACharacterDetector* GetCharacterDetector() const { return CharacterDetector; }
  engine::Vec3 GetHitPosition() const;
  engine::Vec3 GetScreenPosition() const;

  // "Player" or "Monster".
  const std::string& Team() const { return team; }
  void SetTeam(std::string_view value);

  void SetSlow(bool show) { ShowMark(Slow, "Actors/Effect/Slow", show); }
  void SetStun(bool show) { ShowMark(Stun, "Actors/Effect/Stun", show); }
  // Fades the figure and its shadow away. Init brings them back.
  void Burn(engine::Callback<> compelted);

  void Bind(core::IController* controller) override;
  void SetVelocity(engine::Vec3 velocity) override;
  void LookRight() override;
  void LookLeft() override;
  void Init() override;
  void Restore() override;
  void OnFrame() override;

 protected:
  void OnAwake() override;
  virtual void OnSetTeam(const std::string& newTeam);
  static std::string_view Opponents(std::string_view ofTeam) { return ofTeam == "Player" ? "Monster" : "Player"; }

 private:
  void ShowMark(engine::Lease<AEffect>& mark, std::string_view path, bool show);
  engine::Vec3 MarkPosition() const;
  void OnHealth(int hp, int max);
  void Flash();

  std::string team;
  engine::Tween burn_;
  engine::Callback<> onBurnt_;
};

}  // namespace actor
