#include <chrono>
#include <future>
#include <thread>

#include "engine/render/Atlas.h"
#include "engine/render/Rasteriser.h"
#include "support/EngineTest.h"

using namespace engine;

using AtlasTest = EngineTest;

namespace {

// A picture whose every pixel differs, so that a misplaced row or column shows.
Bitmap Numbered(int width, int height) {
  Bitmap picture{width, height};
  for (int i = 0; i < std::ssize(picture.Pixels); ++i)
    picture.Pixels[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 7, 255};
  return picture;
}

// Whether the region holds `picture` made white as far as it is opaque, when `whitened`, with the ring round it.
void ExpectHolds(const AtlasRegion& region, const Bitmap& picture, bool whitened = false) {
  ASSERT_TRUE(region.Page);
  ASSERT_EQ(region.Area.Width, picture.Width);
  ASSERT_EQ(region.Area.Height, picture.Height);
  for (int y = -1; y <= picture.Height; ++y) {
    for (int x = -1; x <= picture.Width; ++x) {
      Pixel wanted = picture.At(std::clamp(x, 0, picture.Width - 1), std::clamp(y, 0, picture.Height - 1));
      if (whitened) wanted = {wanted.a, wanted.a, wanted.a, wanted.a};
      ASSERT_EQ(region.Page->Image.At(region.Area.X + x, region.Area.Y + y), wanted)
          << picture.Width << "x" << picture.Height << " at " << x << ", " << y;
    }
  }
}

}  // namespace

// The ring keeps the filter from reading a neighbour's pixels: it repeats the picture's own edge, corners included.
TEST_F(AtlasTest, KeepsAPictureWithItsOwnEdgeRoundIt) {
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{1, 1}, std::pair{700, 800}}) {
    ExpectHolds(Atlas::Get().Add(Numbered(width, height)), Numbered(width, height));
  }
  EXPECT_FALSE(Atlas::Get().Add(Bitmap{}).Page);
}

// A hit flash covers a figure with its silhouette, copied from the figure's own picture on a page (the same one, if it
// has room) or, for a large one, on a page of its own.
TEST_F(AtlasTest, CopiesAPictureOrItsSilhouetteWithItsRing) {
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{60, 50}, std::pair{700, 800}}) {
    Bitmap picture = Numbered(width, height);
    for (int i = 0; i < std::ssize(picture.Pixels); i += 3) picture.Pixels[i] = {};
    const AtlasRegion region = Atlas::Get().Add(picture);
    ExpectHolds(Atlas::Get().Copy(region), picture);
    ExpectHolds(Atlas::Get().Copy(region, true), picture, true);
    ExpectHolds(region, picture);
  }
  EXPECT_FALSE(Atlas::Get().Copy({}).Page);
}

// A backdrop made on the rasteriser's thread is taken in by the game's, where copying it would cost a frame.
TEST_F(AtlasTest, TakesALargePaddedPictureAsItsPageWithoutCopyingIt) {
  Bitmap padded = Numbered(900, 1000).Padded({0, 0, 900, 1000});
  const Pixel* pixels = padded.Pixels.data();
  const AtlasRegion region = Atlas::Get().AddPadded(std::move(padded));
  ASSERT_TRUE(region.Page);
  EXPECT_TRUE(region.Page->Alone);
  EXPECT_EQ(region.Page->Image.Pixels.data(), pixels);
  EXPECT_EQ(region.Area.X, 1);
  EXPECT_EQ(region.Area.Width, 900);
}

// Emptying an atlas that has grown too large makes again only what is in sight, and that is copied over a few frames,
// not drawn again.
TEST_F(AtlasTest, CarriesPicturesIntoTheNextGenerationForAFewFramesAtTheSameScale) {
  for (const float nextScale : {1.0f, 0.5f}) {
    Atlas& atlas = Atlas::Get();
    atlas.Prepare(1);
    const Bitmap small = Numbered(30, 20);
    const AtlasRegion shared = atlas.Add(small);
    const AtlasRegion alone = atlas.Add(Numbered(900, 1000));
    const std::uint64_t generation = atlas.Generation();
    while (atlas.Generation() == generation) {
      atlas.Add(Bitmap{2000, 2000});
      atlas.Prepare(nextScale);
    }

    const bool carries = nextScale == 1;
    EXPECT_EQ(atlas.Carries(generation), carries);
    const AtlasRegion copy = atlas.Carry(shared, generation);
    EXPECT_EQ(atlas.Carry(alone, generation).Page, carries ? alone.Page : nullptr);
    ASSERT_EQ(copy.Page != nullptr, carries);
    if (carries) {
      EXPECT_NE(copy.Page, shared.Page);
      ExpectHolds(copy, small);
    }
    if (carries) {
      // A frame copies only so much, and the next one goes on.
      int copies = 0;
      while (atlas.MayCarryNow() && copies < 10'000) copies += atlas.Carry(shared, generation).Page != nullptr;
      EXPECT_LT(copies, 10'000);
      atlas.Prepare(nextScale);
      EXPECT_TRUE(atlas.MayCarryNow());
    }
    for (int frame = 0; frame < 100 && atlas.Carries(generation); ++frame) atlas.Prepare(nextScale);
    EXPECT_FALSE(atlas.Carries(generation));
    EXPECT_FALSE(atlas.Carry(shared, generation).Page);
  }
}

// Carrying over goes only on to rows that the rasteriser's thread has made ready, or the game's thread would take the
// page faults of the new rows, which cost more than the copying.
TEST_F(AtlasTest, CarriesOnlyOnToRowsThatAreReady) {
  Rasteriser::Get().Start();
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  Rasteriser::Get().Populate({}, [released] { released.wait(); });
  Atlas& atlas = Atlas::Get();
  atlas.Prepare(1);
  const AtlasRegion shared = atlas.Add(Numbered(30, 20));
  const std::uint64_t generation = atlas.Generation();
  while (atlas.Generation() == generation) {
    atlas.Add(Bitmap{2000, 2000});
    atlas.Prepare(1);
  }
  EXPECT_TRUE(atlas.Carries(generation));
  EXPECT_FALSE(atlas.MayCarryNow());

  release.set_value();
  for (int wait = 0; wait < 10'000 && !atlas.MayCarryNow(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(atlas.MayCarryNow());
  ExpectHolds(atlas.Carry(shared, generation), Numbered(30, 20));
}
