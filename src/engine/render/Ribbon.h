#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A band along some points: what lines and trails share.
class Ribbon : public Renderer {
 public:
  Ribbon() { SortingLayer = SortingLayer::Effect; }

  engine::Sprite Sprite;              // Stretched along it, its left at the start. None gives a plain band.
  float Width = 0.1f;                 // World units.
  std::vector<float> Widths;          // Factors of Width, spread evenly from the start to the end.
  std::vector<engine::Color> Colors;  // Multiply Color, spread likewise.
  float CoreWidth = 0;                // Above 0, a second band of this share of the width is drawn on top...
  engine::Color CoreColor;            // ...in this colour: the white heart of a beam.

  void Describe(Fields& f) override;
  void Prewarm() const override { Sprite.Prewarm(); }

 protected:
  // `scale` is the size of a unit of Width among the points.
  void DrawAlong(Painter& painter, std::span<const Vec2> points, float scale) const;
  // The nearest to a single scale that the node has.
  float WorldScale() const;

 private:
  void DrawBand(Painter& painter, std::span<const Vec2> points, float width, engine::Color color) const;
};

}  // namespace engine
