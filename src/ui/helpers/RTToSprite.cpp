#include "ui/helpers/RTToSprite.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace ui {
namespace {

const engine::Registered<RTToSprite> registered{"RTToSprite"};

bool InSight(const engine::Renderer& renderer) {
  const engine::Camera* screen = engine::Camera::Main();
  if (!screen) return false;
  const engine::Vec2 corner{screen->ScreenToWorld({0, 0})};
  const engine::Vec2 opposite{screen->ScreenToWorld({engine::kCanvasWidth, engine::kCanvasHeight})};
  return renderer.MayShowIn({corner, opposite});
}

}  // namespace

void RTToSprite::Describe(engine::Fields& f) {
  f("TargetRenderer", TargetRenderer);
  f("RenderCamera", RenderCamera);
  f("Pivot", Pivot);
}

void RTToSprite::OnCreate() {
  if (!RenderCamera) return engine::Log::Error("{}: RTToSprite has no RenderCamera to show", GetNode()->Path());
  TextureSize = RenderCamera->TextureSize;
  Texture = engine::Sprite::Blank(TextureSize, Pivot);
  if (TargetRenderer) TargetRenderer->Sprite = Texture;  // so that its size is known before the first picture
}

void RTToSprite::OnFrame() {
  if (!RenderCamera || !TargetRenderer) return;
  // The camera draws on the processor, which costs more than the rest of a frame; it rests while no one can see.
  RenderCamera->SetEnabled(InSight(*TargetRenderer));
  Texture.SetPixels(RenderCamera->Texture());
  TargetRenderer->Sprite = Texture;
}

}  // namespace ui
