#pragma once

#include "engine/base/Color.h"
#include "framework/ActorObject.h"

namespace engine {
class SpriteRenderer;
}

namespace actor {

// The shadow under a character, which fades with it.
class AShadow final : public core::ActorObject {
 public:
  engine::Handle<engine::SpriteRenderer> SpriteRenderer;
  engine::Color RestoreColor;

  // Undoes a fade.
  void Recover();
  void OnEnable() override { Recover(); }

 private:
  void OnAwake() override;
};

}  // namespace actor
