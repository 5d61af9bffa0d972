/*
 * Puts a renderer in the world pass while it is enabled, and draws it with its node's transform.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Fields.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Node.h"

namespace engine {

void Renderer::Describe(Fields& f) {
  Sorted::Describe(f);
  f("Color", Color);
  f("Material", Material);
}

void Renderer::OnEnable() {
  Sorted::OnEnable();
  WorldPass::Get().Join(*this);
}

void Renderer::OnDisable() { WorldPass::Get().Leave(*this); }

void Renderer::Render(Painter& painter) {
  if (!IsLive()) return;
  // Puts the painter back when it goes, so it must come before the transform is set.
  const Painter::Scope scope(painter);
  painter.SetTransform(GetNode()->World());
  Draw(painter);
}

}  // namespace engine
