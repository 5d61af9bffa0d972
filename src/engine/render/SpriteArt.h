#pragma once

#include <array>
#include <span>

#include "engine/render/Atlas.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Sprite.h"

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
    // The same shape in white, made on first use. A large picture's is left to the rasteriser's thread, and there is
    // none until it has come, unless it is wanted `now` (as for a screenshot).
    const AtlasRegion& Silhouette(bool now);

    AtlasRegion White;
    std::future<Rasteriser::Pictures> WhiteOrdered;
  };

  // Throws std::runtime_error when the parts' parents are unsound.
  SpriteArt(std::string path, SvgDocument drawing);
  SpriteArt(int side, Vec2 pivot);

  int FindPart(std::string_view id) const;
  // The parts' pictures, to be drawn this many times their size. What would take more than `allowance` pixels of work
  // (which is then taken off it) is left to the rasteriser's thread, and another size stands in for a frame or two;
  // when there is none yet, one blank picture does.
  std::span<Image> Images(float scale, int& allowance);
  // Has the thread start on the size for that scale, if this run draws at all and it is neither made nor ordered.
  void OrderAhead(float scale, Rasteriser::Need need);
  void SetPixels(const Bitmap& picture);
  // Gives the atlas back the large pictures of the sizes that have not been drawn for that many frames, such as a
  // backdrop of a page that has closed, and lets go of pictures that have come from the thread and waited that long
  // unused. They are made again if they are needed again.
  void LetGoOfIdle(std::uint64_t frames);

  std::string Path;
  Box Bounds;
  Slice Borders;
  std::vector<Part> Parts;
  std::vector<int> ParentsFirst;  // The indices of the parts, in an order to pose them in.

 private:
  // Each size is twice the one before.
  static constexpr int kSizes = 6;
  static constexpr int kDrawnSize = 2;

  struct Size {
    std::vector<Image> Images;
    std::future<Rasteriser::Pictures> Ordered;
    std::uint64_t Drawn = 0;      // The atlas's frame when it last was.
    std::uint64_t OrderedOn = 0;  // The atlas's frame when it was ordered from the thread.
  };

  void OrderParts();
  void DropOutdated();
  int SizeFor(float scale) const;
  float PixelsPerUnit(int size) const;
  // Takes in what was ordered, if it has come.
  bool Has(int size);
  std::span<Image> Drawn(int size);
  std::span<Image> Make(int size);
  void Store(int size, Rasteriser::Pictures&& pictures);
  void Order(int size, Rasteriser::Need need);
  // An effect that grows orders each size as it passes it, and each comes too late to be drawn. Waiting outside the
  // atlas, those sizes would be kept for ever: 20 to 25 MB over eight stages.
  void LetGoOfWaiting(std::uint64_t frames);

  std::shared_ptr<const SvgDocument> drawing_;
  std::shared_ptr<AtlasPage> ownPage_;  // A blank sprite has this in place of a drawing.
  std::array<Size, kSizes> sizes_;
  std::vector<Image> blank_;  // One for each part, drawn as nothing.
  std::uint64_t generation_ = 0;
};

}  // namespace engine
