#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// One texture. Its pixels stay in memory, where the software rasteriser reads them and the window copies them from.
struct AtlasPage : std::enable_shared_from_this<AtlasPage> {
  int Width = 0;
  int Height = 0;
  bool Smooth = true;              // False for point filtering.
  bool Alone = false;              // Holds one large picture, and can go without the rest.
  Bitmap Image;                    // The rows in use so far.
  std::vector<PixelRect> Changed;  // What the window has yet to copy.
  std::atomic<int> ReadyRows = 0;  // Of a shared page: rows that are in memory, set by the thread that readies them.
};

// A picture's place on a page. Good until the atlas's generation changes.
struct AtlasRegion {
  AtlasPage* Page = nullptr;
  PixelRect Area;
};

// Packs rasterised sprites and glyphs on to shared pages, so that they are drawn in few batches.
class Atlas {
 public:
  static Atlas& Get();
  Atlas();

  // Pixels to a canvas unit: the scale to rasterise at.
  float Scale() const { return scale_; }
  // Changes, between frames only, when the atlas is emptied: every region has to be added again.
  std::uint64_t Generation() const { return generation_; }
  // How many frames have been drawn, through every emptying.
  std::uint64_t Frame() const { return frame_; }

  // An empty picture gives a region without a page, which draws nothing.
  AtlasRegion Add(const Bitmap& picture) { return AddPadded(picture.Padded({0, 0, picture.Width, picture.Height})); }
  // The same for a picture made by Bitmap::Padded(). A large one becomes a page as it is, so that taking in a backdrop
  // from the rasteriser's thread copies nothing.
  AtlasRegion AddPadded(Bitmap padded);
  // Adds a white shape, such as a glyph, from its coverage: `width` bytes to a row, rows from the top.
  AtlasRegion AddCoverage(int width, int height, std::span<const std::uint8_t> coverage);
  // A copy of a region's picture, such as one of its silhouette, made where new pictures go; `whiten` makes it white
  // as far as it is opaque.
  AtlasRegion Copy(const AtlasRegion& region, bool whiten = false);
  // Frees a large picture's page; the region is not to be drawn again. Does nothing for a picture that shares one.
  void Release(const AtlasRegion& region);
  // Plain white, for untextured shapes.
  const AtlasRegion& White();
  // White that fades out at its top and foot, which smooths the sides of a line.
  const AtlasRegion& Band();

  // Empties the atlas when the scale differs, or when it has grown too large. Called before each frame is drawn.
  void Prepare(float scale);
  // Whether pictures of that generation can still be carried into this one: for a few frames after the atlas was
  // emptied for having grown too large, but not after a change of scale.
  bool Carries(std::uint64_t generation) const;
  // Whether this frame may copy more. What is in sight is carried over a few frames, not all in the first one, and
  // only on to rows that are ready; until then it is drawn from the old pages.
  bool MayCarryNow() const { return (carryRoom_ > 0 && RoomIsReady()) || frame_ >= carriedUntil_; }
  // A picture of the generation before, put again in this one. What is in sight when the atlas is emptied is copied
  // over, which costs much less than making it again; a large picture keeps its page. One already put in this
  // generation stays as it is. A region without a page when the generation can't be carried from.
  AtlasRegion Carry(const AtlasRegion& region, std::uint64_t generation);

 private:
  // Keeps the ring of pixels round `padded` out of the region, for the filter to read.
  AtlasRegion Place(Bitmap padded);
  // The same for the part of a page that holds a padded picture, copied straight across: a copy by way of a picture
  // of its own costs twice, and new memory for a large one costs page faults.
  AtlasRegion Place(const Bitmap& page, PixelRect padded);
  // Grows a shared page to take in what goes at `area`.
  Bitmap& RowsFor(AtlasPage& page, const PixelRect& area);
  AtlasRegion Reserve(int width, int height);
  // A shared page to fill, with its first rows made ready.
  AtlasPage* StartSharedPage();
  // Has the rasteriser's thread make rows of the page being filled ready ahead of the pictures put on them.
  void ReadyRows();
  // Whether the rows that the next pictures go on are ready.
  bool RoomIsReady() const;

  float scale_ = 1;
  std::uint64_t generation_;
  std::uint64_t frame_ = 0;
  std::vector<std::shared_ptr<AtlasPage>> pages_;
  std::vector<std::shared_ptr<AtlasPage>> carried_;  // The generation before, kept for a few frames.
  std::uint64_t carriedGeneration_ = 0;
  std::uint64_t carriedUntil_ = 0;  // The last frame in which it can be carried from.
  int carryRoom_ = 0;               // Pixels that this frame may still copy.
  AtlasPage* shared_ = nullptr;     // The page being filled.
  std::vector<int> skyline_;        // How far down each of its columns is used.
  int readyRows_ = 0;               // Of the page being filled: rows that have been ordered ready.
  // The next shared page, made ready before it is needed: after an emptying, the first frames fill one at once.
  std::shared_ptr<AtlasPage> spare_;
  AtlasRegion white_;
  AtlasRegion band_;
};

}  // namespace engine
