/*
 * Places a pooled effect and sends it back once its animator or its particles are done; both ways
 * end in RestoreSelf.
 */
#include "world/characters/AEffect.h"

#include "engine/render/ParticleSystem.h"
#include "framework/pools/AssetFactory.h"

namespace actor {

const engine::Registered<AEffect> registered{"AEffect"};

AEffect* AEffect::Show(std::string_view path, engine::Vec3 position) {
  AEffect* effect = AssetFactory() ? AssetFactory()->Alloc<AEffect>(path) : nullptr;
  if (effect) effect->SetPosition(position);
  return effect;
}

void AEffect::OnAwake() {
  AModel::OnAwake();
  if (auto* particles = GetNode()->Get<engine::ParticleSystem>()) {
    // A looping system would not die out, and OnStopped is what gives an effect with particles
    // back.
    particles->Loop = false;
    particles->OnStopped = {engine::Owner::Lasting(this), [this] { RestoreSelf(); }};
  }
}

void AEffect::OnFrame() {
  if (IsFinished()) RestoreSelf();
}

}  // namespace actor
