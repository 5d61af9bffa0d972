#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Box.h"

namespace engine {

class FieldSource;
class SpriteArt;
struct Bitmap;

// World units to one pixel of a sprite: the usual camera then shows art at the size it was drawn.
inline constexpr float kWorldUnitsPerPixel = 0.009f;

// An allowance of rasterising work under which nothing is put off.
inline constexpr int kUnlimitedAllowance = -1;

// How one part of a figure differs from its drawing. It turns and grows about its joint, and follows its parent.
struct PartPose {
  Vec2 Offset{0};      // Sprite pixels, y up.
  float Rotation = 0;  // Degrees anticlockwise.
  Vec2 Scale{1};
  float Alpha = 1;
};

// The borders of a nine-sliced sprite, in its pixels.
struct Slice {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool operator==(const Slice&) const = default;
};

// A drawing, or none. Cheap to copy. As a field it is a resource path, or "" or null for none.
class Sprite {
 public:
  Sprite() = default;
  // "Art/Monster/Slime". A missing or faulty file logs an error and gives none.
  explicit Sprite(std::string_view path);
  // A square of clear pixels, drawn unsmoothed, for SetPixels. The pivot runs from 0 to 1, y up.
  static Sprite Blank(int side, Vec2 pivot);

  void ReadField(const FieldSource& in);

  explicit operator bool() const { return art_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  const std::string& Path() const;
  // The last name of the path.
  std::string_view Name() const;

  // The drawing's rectangle in its own pixels, y up, with the pivot at the origin.
  Box Bounds() const;
  Vec2 Size() const { return Bounds().Size(); }
  Slice Borders() const;

  // A figure's parts, in drawing order. A plain drawing counts as one part without a name.
  int PartCount() const;
  // -1 when there is no such part.
  int FindPart(std::string_view id) const;
  PartPose RestPose(int part) const;

  // Rasterises now what would be needed to draw it this many times its size, so that its first use doesn't stall.
  void Prewarm(float scale = 1) const;
  // For a blank sprite: takes as much of the picture as fits, from the top left.
  void SetPixels(const Bitmap& picture) const;
  // Frees the large pictures that no sprite has drawn for that many frames.
  static void LetGoOfIdle(std::uint64_t frames);

 private:
  friend class Painter;
  std::shared_ptr<SpriteArt> art_;
};

}  // namespace engine
