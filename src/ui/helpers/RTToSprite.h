#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace ui {

// Shows what a camera draws into its texture as a sprite.
class RTToSprite : public engine::Component {
 public:
  engine::Handle<engine::SpriteRenderer> TargetRenderer;  // where it is shown
  engine::Handle<engine::Camera> RenderCamera;            // has a TextureSize
  engine::Vec2 Pivot{0.5f, 0.25f};                        // of the sprite, 0 to 1
  int TextureSize = 256;
  engine::Sprite Texture;

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace ui
