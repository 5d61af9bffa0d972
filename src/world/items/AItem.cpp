/*
 * Animates a pickup by tweening two nodes: the outer one travels, while the model beneath it hops,
 * punches and rises relative to the pose recorded on awakening. The moves share one completion
 * callback, so starting a move replaces the callback of the one before. Appear ends by starting
 * the blink timer, and ReadyAbserb stops the blink before the model rises.
 */
#include "world/items/AItem.h"

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "world/characters/AModel.h"

namespace actor {
namespace {

const engine::Registered<AItem> registered{"AItem"};

constexpr float kMoveSeconds = 0.5f;
constexpr float kJumpHeight = 1;
// DItemIdle removes an uncollected pickup after 30 seconds, so blinking from 20 on gives about ten
// seconds of warning.
constexpr float kSecondsBeforeBlinking = 20;

}  // namespace

namespace tween = engine::tween;

void AItem::OnAwake() {
  model = GetNode()->GetInChildren<AModel>();
  ModelRenderer = model->GetNode()->GetInChildren<engine::SpriteRenderer>();
  initModelPosition = model->GetNode()->LocalPosition();
  initModelScale = model->GetNode()->LocalScale();
  SetActiveColider(false);
}

void AItem::Init() {
  ActorObject::Init();
  SetActiveColider(false);
}

void AItem::Restore() {
  ActorObject::Restore();
  SetActiveColider(false);
  for (const engine::Tween& sequence : {AppearSequence, ReadySequence, AbserbSequence, DisappearSequence})
    sequence.Kill();
  // The tweens are stopped before this, because one still running would move, scale or tint the
  // model again after the reset.
  ResetLook();
}

void AItem::ResetLook() {
  ModelRenderer->Color = {};
  model->GetNode()->SetLocalScale(initModelScale);
  Idle();
}

void AItem::Appear(engine::Vec2 offset, engine::Callback<> completed) {
  AppearSequence.Kill();
  ResetLook();
  completed_ = std::move(completed);
  // Only x and y are scattered. With an offset of (2, 0), a pickup at (5, 1) lands within one unit
  // of (7, 1) and keeps its z.
  const engine::Vec3 landing = GetPosition() + engine::Vec3(offset + engine::Random::InUnitCircle(), 0);
  AppearSequence = engine::Sequence(this)
                       .Append(tween::LocalJump(model->GetNode(), engine::Vec3(0), kJumpHeight, 1, kMoveSeconds))
                       .Join(tween::Move(GetNode(), landing, kMoveSeconds))
                       .OnComplete([this] {
                         completed_.CallOnce();
                         // The jump ends at local zero, which need not be the model's resting
                         // place, so the model is put back there.
                         Idle();
                         WaitDisappear();
                       });
}

void AItem::Idle() { model->GetNode()->SetLocalPosition(initModelPosition); }

void AItem::WaitDisappear() {
  DisappearSequence.Kill();
  // Five swings a second, for far longer than any pickup lasts.
  DisappearSequence =
      engine::Sequence(this)
          .AppendInterval(kSecondsBeforeBlinking)
          .Append(tween::Tint(ModelRenderer, {1, 1, 1, 0.2f}, 1000).With(engine::Ease::OutFlash, 5000, 0));
}

void AItem::ReadyAbserb(engine::Callback<> completed) {
  // The hero can attract a pickup in the middle of a blink; without this it would fly on half
  // faded.
  ModelRenderer->Color = {};
  DisappearSequence.Kill();
  ReadySequence.Kill();
  completed_ = std::move(completed);
  ReadySequence = engine::Sequence(this)
                      .Append(tween::PunchScale(model->GetNode(), engine::Vec3(0.7f), 0.1f))
                      .Append(tween::LocalMoveY(model->GetNode(), initModelPosition.y + kJumpHeight, kMoveSeconds))
                      .OnComplete([this] { completed_.CallOnce(); });
}

void AItem::Abserb(engine::Callback<> completed) {
  AbserbSequence.Kill();
  completed_ = std::move(completed);
  AbserbSequence = engine::Sequence(this)
                       .Append(tween::LocalMoveY(model->GetNode(), initModelPosition.y, kMoveSeconds))
                       .OnComplete([this] { completed_.CallOnce(); });
}

}  // namespace actor
