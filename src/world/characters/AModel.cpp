/*
 * Drives a figure's animator, looked up once on waking, and is the single place that checks
 * whether there is one.
 */
#include "world/characters/AModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace actor {

const engine::Registered<AModel> registered{"AModel"};

void AModel::OnAwake() {
  Animator = GetNode()->GetInChildren<engine::Animator>();
  GetNode()->ForEachInChildren<engine::SpriteRenderer>(engine::Inactive::Skip, [](engine::SpriteRenderer& renderer) {
    // Only renderers on active nodes are visited; one that waits with no sprite is switched off.
    if (!renderer.Sprite) renderer.SetEnabled(false);
  });
}

void AModel::SetFloat(engine::NameHash hash, float value) {
  if (Animator) Animator->SetFloat(hash, value);
}

void AModel::SetBool(engine::NameHash hash, bool value) {
  if (Animator) Animator->SetBool(hash, value);
}

// With no animator no state ever matches, so such an AEffect is never finished by this test and
// depends on its particles.
bool AModel::CheckNowState(engine::NameHash hash) const { return Animator && Animator->CurrentState() == hash; }

float AModel::NormalizedTime() const { return Animator ? Animator->NormalizedTime() : 0; }

void AModel::Die() {
  SetTrigger(PARAM::Die);
  SetMoveSpeed(0);
}

void AModel::AnimatorRebind() {
  if (Animator) Animator->Rebind();
}

void AModel::SetUpdateModeUnscaledTime() {
  if (Animator) Animator->Unscaled = true;
}

void AModel::SetUpdateModeNormal() {
  if (Animator) Animator->Unscaled = false;
}

}  // namespace actor
