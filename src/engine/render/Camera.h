#pragma once

#include "engine/base/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

// Looks at the world from its node's position. "Screen" positions are canvas units.
class Camera : public Component {
 public:
  float Size = 5.76f;                                 // Half the height that it shows, in world units.
  Color Background = Color::Bytes(0x22, 0x1a, 0x2e);  // Where nothing is drawn.
  int TextureSize = 0;  // Above 0, it draws into a square texture of that many pixels a side, not to the screen.

  // The screen camera that was enabled last, or null.
  static Camera* Main();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  Vec2 WorldToScreen(Vec2 world) const { return View().Apply(world); }
  Vec3 ScreenToWorld(Vec2 screen) const { return {View().Unapply(screen), 0}; }
  // From 0 to 1 across the screen.
  Vec2 WorldToViewport(Vec2 world) const { return WorldToScreen(world) / ScreenSize(); }
  // World to screen.
  Transform View() const;

  // What it drew into its texture when the last frame was drawn.
  const Bitmap& Texture() const { return texture_; }
  // Has every live camera with a texture draw into it.
  static void DrawTextures(Painter& painter);

 private:
  Vec2 ScreenSize() const { return TextureSize > 0 ? Vec2(TextureSize) : Vec2{kCanvasWidth, kCanvasHeight}; }

  Bitmap texture_;
};

}  // namespace engine
