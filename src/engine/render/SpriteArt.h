#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/SvgDocument.h"

namespace engine {

// What the sprites of one path share: the drawing's measures, and its pictures in the atlas at each size in use.
class SpriteArt {
 public:
  struct Part {
    std::string Id;
    Vec2 Joint;
    int Parent = -1;
    bool Hidden = false;
  };
  // One part, trimmed to its ink.
  struct Image {
    Box Bounds;
    AtlasRegion Region;
    // The same shape in white, made on first use.
    const AtlasRegion& Silhouette();

    AtlasRegion White;
  };

  // Throws std::runtime_error when the parts' parents are unsound.
  SpriteArt(std::string path, SvgDocument drawing);
  SpriteArt(int side, Vec2 pivot);

  int FindPart(std::string_view id) const;
  // The parts' pictures, sharp when drawn this many times their size. Making another size takes one from `allowance`;
  // without any, a size already made is used, so that a zoom spreads its work over several frames.
  std::span<Image> Images(float scale, int& allowance);
  void SetPixels(const Bitmap& picture);

  std::string Path;
  Box Bounds;
  Slice Borders;
  std::vector<Part> Parts;
  std::vector<int> ParentsFirst;  // The indices of the parts, in an order to pose them in.

 private:
  // Each size is twice the one before.
  static constexpr int kSizes = 6;
  static constexpr int kDrawnSize = 2;

  void OrderParts();
  int SizeFor(float scale) const;
  Image Rasterise(int part, float pixelsPerUnit);
  PixelRect FindWindow(int part, int width, int height);

  std::optional<SvgDocument> drawing_;
  std::shared_ptr<AtlasPage> ownPage_;    // A blank sprite has this in place of a drawing.
  std::vector<std::optional<Box>> inks_;  // Where each part is known to lie: 0 to 1, y down.
  std::array<std::vector<Image>, kSizes> sizes_;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
