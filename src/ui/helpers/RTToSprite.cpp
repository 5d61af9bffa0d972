#include "ui/helpers/RTToSprite.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace ui {

const engine::Registered<RTToSprite> registered{"RTToSprite"};

void RTToSprite::Describe(engine::Fields& f) {
  f("TargetRenderer", TargetRenderer);
  f("RenderCamera", RenderCamera);
  f("Pivot", Pivot);
}

void RTToSprite::OnCreate() {
  if (!RenderCamera) return engine::Log::Error("{}: RTToSprite has no RenderCamera to show", GetNode()->Path());
  TextureSize = RenderCamera->TextureSize;
  Texture = engine::Sprite::Blank(TextureSize, Pivot);
}

void RTToSprite::OnFrame() {
  if (!RenderCamera || !TargetRenderer) return;
  Texture.SetPixels(RenderCamera->Texture());
  TargetRenderer->Sprite = Texture;
}

}  // namespace ui
