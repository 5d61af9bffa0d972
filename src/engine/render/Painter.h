#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

// Turns sprites, glyphs and shapes into batches of triangles. What it is given is in local units, y up: the transform
// takes those to the world, and the view takes the world to the canvas. Clipping cuts the triangles themselves, so
// only a change of atlas page starts a new batch.
class Painter {
  // Keeps the pixels for which Dot(Normal, pixel) >= Distance.
  struct HalfPlane {
    Vec2 Normal;
    float Distance;
  };
  struct State {
    Transform View;      // World to pixels.
    Transform ToPixels;  // Local to pixels.
    float Alpha = 1;
    Box Clip;  // Pixels.
    std::size_t Cuts = 0;
  };

 public:
  // Puts the view, transform, alpha and clipping back as they were when it ends.
  class Scope {
   public:
    explicit Scope(Painter& painter) : painter_(painter), saved_(painter.state_) {}
    Scope(const Scope&) = delete;
    ~Scope() { painter_.state_ = saved_; }

   private:
    Painter& painter_;
    State saved_;
  };

  // A corner of a free shape. `At` is a place in the picture: (0, 0) is its lower left, (1, 1) its upper right.
  struct Corner {
    Vec2 Position;
    Vec2 At;
    Color Tint;
  };

  // Starts a picture of that many pixels, which shows a canvas of that many units. About `allowance` pixels of new art
  // are rasterised on the spot for it; the rest is blurred until the rasteriser's thread has it.
  void Begin(int width, int height, Vec2 canvas, Color background, int allowance);
  const DrawList& List() const { return list_; }
  // How many more glyphs may be rasterised for this picture; the rest wait for a later one. Unlimited where art is.
  int& GlyphAllowance() { return glyphAllowance_; }

  // World to canvas; at first they are the same. Also resets the transform.
  void SetView(const Transform& view);
  // Local to world.
  void SetTransform(const Transform& transform) { state_.ToPixels = state_.View * transform; }
  // Applies `inner` before the present transform.
  void Concat(const Transform& inner) { state_.ToPixels = state_.ToPixels * inner; }
  void MultiplyAlpha(float alpha) { state_.Alpha *= alpha; }
  float Alpha() const { return state_.Alpha; }
  // From now on draws only inside this local box (its upright bounds, if the transform turns it).
  void ClipTo(const Box& box);
  // From now on draws only to the left of the line from one local point through another.
  void KeepLeftOf(Vec2 from, Vec2 to);

  // The local box that holds all that can be seen, for culling.
  Box VisibleBox() const;
  // How many pixels one local unit covers.
  float PixelsPerUnit() const;
  // The nearest local point that falls on a pixel's corner. Glyphs placed there stay crisp.
  Vec2 Snap(Vec2 point) const;

  // One unit to a sprite pixel, with the pivot at the origin. Without poses a figure is at rest.
  void DrawSprite(const Sprite& sprite, Color color = {}, const Material& material = {},
                  std::span<const PartPose> poses = {});
  // Stretched over `box`; the borders of a sliced sprite keep their size, as far as they fit. No sprite fills the box.
  void DrawStretched(const Sprite& sprite, const Box& box, Color color = {}, const Material& material = {},
                     std::span<const PartPose> poses = {});
  // The `source` part of a plain drawing (in the space of Sprite::Bounds), stretched over `box`.
  void DrawCutout(const Sprite& sprite, const Box& source, const Box& box, Color color = {});
  void DrawRegion(const AtlasRegion& region, const Box& box, Color color = {});
  void FillRect(const Box& box, Color color);
  // A convex shape of three or four corners, textured with a plain drawing's inked part, or else with Atlas::Band.
  void DrawShape(const Sprite& sprite, std::span<const Corner> corners, const Material& material = {});

 private:
  // What one pass over a sprite lays down.
  struct Coat {
    Color Tint;
    bool Additive = false;
    Color Cover{0, 0, 0, 0};  // Laid flat over each part in turn, so that it doesn't thicken where parts overlap.
  };

  template <class Paint>
  void ApplyMaterial(const Material& material, const Box& box, Color color, Paint&& paint);
  template <class Paint>
  void ApplyFill(const Material& material, const Box& box, Color color, Paint&& paint);
  void PaintParts(SpriteArt& art, std::span<const PartPose> poses, const Coat& coat);
  void PaintCutout(SpriteArt& art, const Box& source, const Box& box, const Coat& coat);
  void PaintSliced(SpriteArt& art, const Box& box, const Coat& coat);
  float CanvasScale() const { return PixelsPerUnit() / pixelsPerCanvasUnit_; }

  Pixel Premultiply(Color color, bool additive) const;
  // `part` runs from 0 to 1 across the region, y up.
  void AddQuad(const AtlasRegion& region, const Box& part, const Transform& toPixels, const Box& box, Pixel tint);
  void AddClipped(AtlasPage& page, std::span<const DrawList::Vertex> polygon);
  void AddPolygon(AtlasPage& page, std::span<const DrawList::Vertex> polygon);
  static Vec2 TexturePoint(const AtlasRegion& region, Vec2 at);

  struct PosedPart {
    Transform ToPixels;
    float Alpha;
  };

  DrawList list_;
  State state_;
  Transform canvasToPixels_;
  float pixelsPerCanvasUnit_ = 1;
  int allowance_ = 0;
  int glyphAllowance_ = 0;
  std::vector<HalfPlane> cuts_;
  // Kept between calls so that drawing doesn't allocate.
  std::vector<PosedPart> posed_;
  std::array<std::vector<DrawList::Vertex>, 2> clipped_;
};

}  // namespace engine
