/*
 * Shows a character and reacts to its controller. OnAwake finds the child actors, and Bind
 * registers OnHealth and Flash for the controller's health and damage events. OnHealth stores
 * hp_rate, by which Flash picks the material to return to. The model, shadow, detector and other
 * children are optional, and calls that need a missing one do nothing or fall back on the
 * character's own position.
 */
#include "world/characters/ACharacter.h"

#include "engine/render/SpriteRenderer.h"
#include "framework/ui/UIRoot.h"
#include "game/services/Materials.h"
#include "ui/widgets/UISpeechBubble.h"
#include "world/monsters/CMonster.h"

namespace actor {

using engine::Vec3;
namespace tween = engine::tween;

void ACharacter::OnAwake() {
  const engine::Node& node = *GetNode();
  Model = node.GetInChildren<AModel>();
  Shadow = node.GetInChildren<AShadow>();
  CharacterDetector = node.GetInChildren<ACharacterDetector>();
  HitPoint = node.GetInChildren<AHitPoint>();
  UINode = node.GetInChildren<AUINode>();
  // The model is asked before the other children, since the shadow is a renderer too.
  Renderer = node.Get<engine::Renderer>();
  if (!Renderer) Renderer = (Model ? *Model->GetNode() : node).GetInChildren<engine::Renderer>();
}

void ACharacter::Init() {
  ActorObject::Init();
  // Burn leaves the colour at alpha 0 and Flash may leave a damage material, so a reused actor
  // needs both put back.
  if (engine::As<engine::SpriteRenderer>(Renderer)) {
    Renderer->Material = Materials::Get().GetDefault(1);
    Renderer->Color = {};
  }
  if (Shadow) Shadow->Recover();
  hp_rate = 1;
  MoveSpeed = 1;
}

void ACharacter::Restore() {
  ActorObject::Restore();
  // The slow and stun marks are effects of their own, so they have to be sent away with the
  // character.
  SetSlow(false);
  SetStun(false);
}

void ACharacter::Bind(core::IController* controller) {
  ActorObject::Bind(controller);
  if (CharacterDetector) CharacterDetector->Bind(controller);
  // Another kind of controller gets no callbacks, so there hp_rate stays at the 1 that Init sets.
  if (auto* character = GetController<controller::CCharacter>()) {
    character->OnUpdateHP = {this, [this](int hp, int max) { OnHealth(hp, max); }};
    character->OnGiveDamage = {this, [this] { Flash(); }};
  }
}

void ACharacter::OnHealth(int hp, int max) {
  hp_rate = core::Math::Ratio(hp, max);
  // At zero health the marks go at once, without waiting for Restore.
  if (hp > 0) return;
  SetStun(false);
  SetSlow(false);
}

void ACharacter::Flash() {
  const Materials& materials = Materials::Get();
  const bool boss = GetController<controller::CBoss>();
  const float punch = boss ? materials.GetDamagedBossPunch() : materials.GetDamagedPunch();
  const float seconds = boss ? materials.GetDamagedBossDuration() : materials.GetDamagedDuration();
  // A hit may land during the last flash. Killing that one and restoring the scale makes each
  // punch start from _scale, so quick hits don't add up. With _scale 2, a punch of 0.1 becomes
  // 0.2.
  SequenceDamage.Kill();
  if (Renderer) Renderer->Material = boss ? materials.GetDamagedBoss() : materials.GetDamaged();
  GetNode()->SetLocalScale(Vec3(_scale));
  SequenceDamage =
      engine::Sequence(this).Append(tween::PunchScale(GetNode(), Vec3(punch * _scale), seconds)).OnComplete([this] {
        // The rate is read when the flash ends, so health lost meanwhile counts. A rate of 0 takes
        // the material for 1.
        if (Renderer) Renderer->Material = Materials::Get().GetDefault(hp_rate > 0 ? hp_rate : 1);
        GetNode()->SetLocalScale(Vec3(_scale));
      });
}

void ACharacter::Burn(engine::Callback<> compelted) {
  // With no sprite to fade, the callback runs at once, so the caller isn't left waiting.
  if (!engine::As<engine::SpriteRenderer>(Renderer)) return compelted();
  constexpr engine::Color kGone{1, 1, 1, 0};
  Renderer->Material = Materials::Get().GetDefault(1);
  // A second Burn replaces the first one's callback, which then never comes.
  onBurnt_ = std::move(compelted);
  burn_.Kill();
  burn_ = engine::Sequence(this).Append(tween::Tint(Renderer, kGone, 1)).OnComplete([this] { onBurnt_.CallOnce(); });
  // Joined rather than appended, so the shadow fades during the same second as the body.
  if (Shadow) burn_.Join(tween::Tint(Shadow->SpriteRenderer, kGone, 1));
}

bool ACharacter::Speech(const table::RowSpeechBubble& row, engine::Callback<> onCompleted) {
  // A bubble needs a valid row, an active UI node and a UI root. When none can be shown,
  // onCompleted runs before the return, and the result is false.
  const bool canShow = row.IsValid() && UINode && UINode->GetNode()->IsActive() && UIRoot();
  ui::UISpeechBubble* bubble = canShow ? UIRoot()->AllocUIGame<ui::UISpeechBubble>() : nullptr;
  if (bubble)
    bubble->SetText(row.Key)->SetDuration(row.DurationSec())->SetUINode(UINode)->Animation(std::move(onCompleted));
  else
    onCompleted();
  return bubble;
}

void ACharacter::ShowMark(engine::Lease<AEffect>& mark, std::string_view path, bool show) {
  // A mark that is already held is kept, so repeated calls don't stack effects.
  if (show && !mark) mark = AEffect::Show(path, MarkPosition());
  if (!show && mark) mark->RestoreSelf();
}

Vec3 ACharacter::MarkPosition() const { return UINode ? UINode->GetPosition() : GetPosition(); }

void ACharacter::OnFrame() {
  // The marks are moved each frame to stay with the character.
  if (Slow) Slow->SetPosition(MarkPosition());
  if (Stun) Stun->SetPosition(MarkPosition());
}

void ACharacter::SetVelocity(Vec3 velocity) {
  // With MoveSpeed at 0 the new velocity is dropped, but the model still turns. An x of 0 keeps
  // the last facing.
  if (MoveSpeed > 0) ActorObject::SetVelocity(velocity);
  if (Controller && velocity.x != 0) velocity.x > 0 ? LookRight() : LookLeft();
}

void ACharacter::LookRight() {
  if (Model) Model->LookRight();
}

void ACharacter::LookLeft() {
  if (Model) Model->LookLeft();
}

void ACharacter::SetTeam(std::string_view value) {
  team = value;
  OnSetTeam(team);
}

void ACharacter::OnSetTeam(const std::string& newTeam) {
  // The node carries its own team's tag while the detector looks for the opponents', so both must
  // change together.
  GetNode()->Tag = newTeam;
  if (CharacterDetector) CharacterDetector->SetDetectTag(Opponents(newTeam));
}

void ACharacter::SetMoveSpeed(float speed) {
  MoveSpeed = speed;
  if (Model) Model->SetMoveSpeed(speed);
}

void ACharacter::Attack() {
  if (Model) Model->Attack();
}

void ACharacter::SetAttackSpeed(float speed) {
  if (Model) Model->SetAttackSpeed(speed);
}

void ACharacter::Damage() {
  if (Model) Model->Damage();
}

Vec3 ACharacter::GetHitPosition() const { return HitPoint ? HitPoint->GetPosition() : GetPosition(); }

// Without a UI node this is (0, 0), not the character's place on the screen.
Vec3 ACharacter::GetScreenPosition() const { return {UINode ? UINode->GetScreenPosition() : engine::Vec2(0), 0}; }

}  // namespace actor
