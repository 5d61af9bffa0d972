/*
 * Passes one colour on to the sprite renderers gathered once at creation.
 */
#include "framework/SpriteTintGroup.h"

#include "engine/render/SpriteRenderer.h"

namespace core {

const engine::Registered<SpriteTintGroup> registered{"SpriteTintGroup"};

void SpriteTintGroup::SetColor(engine::Color color) {
  // A renderer destroyed since then reads as null and is skipped.
  for (engine::SpriteRenderer* renderer : renderers)
    if (renderer) renderer->Color = color;
}

void SpriteTintGroup::OnCreate() { renderers = GetNode()->GetAllInChildren<engine::SpriteRenderer>(); }

}  // namespace core
