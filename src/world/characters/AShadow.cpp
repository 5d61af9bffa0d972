/*
 * Remembers the sprite's colour on waking, so that Recover can undo a fade each time the shadow is
 * enabled.
 */
#include "world/characters/AShadow.h"

#include "engine/render/SpriteRenderer.h"

namespace actor {

const engine::Registered<AShadow> registered{"AShadow"};

void AShadow::OnAwake() {
  SpriteRenderer = GetNode()->GetInChildren<engine::SpriteRenderer>();
  if (SpriteRenderer) RestoreColor = SpriteRenderer->Color;
}

void AShadow::Recover() {
  if (SpriteRenderer) SpriteRenderer->Color = RestoreColor;
}

}  // namespace actor
