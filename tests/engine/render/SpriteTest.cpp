#include <malloc.h>

#include "PictureTest.h"
#include "engine/render/Atlas.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

using SpriteTest = PictureTest;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Of the sanitizers' runtime, whose header g++ does not ship.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes of the heap in use: the sanitizers' heap when they have one.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace

TEST_F(SpriteTest, EveryShippedDrawingLoads) {
  for (const std::string& path : Content::List("Art", ".svg")) EXPECT_TRUE(Sprite(path)) << path;
}

TEST_F(SpriteTest, AFaultyDrawingGivesOneErrorThatNamesTheFileAndTheFault) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n<g>", "line 2: <svg> is closed"},
      {"<rect width=5/>", "malformed attribute"},
      {"\n\n<text/>", "line 3: <text> isn't supported"},
      {R"(<g id="a" data-pivot="1"/>)", "needs 2 numbers in data-pivot"},
      {R"(<g id="a" data-pivot="1 1"/><rect/>)", "belongs to no part"},
      {R"(<g id="a" data-pivot="1 1" data-parent="b"/>)", "follows b"},
      {R"(<g id="a" data-pivot="1 1" data-parent="a"/>)", "in a circle"},
  };
  for (const auto& [shapes, fault] : cases) {
    AddArt("Bad", shapes);
    EXPECT_FALSE(Sprite("Bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.svg"), HasSubstr(fault))));
  }
  EXPECT_FALSE(Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Nowhere"}}})"));
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("SpriteRenderer.Sprite"), HasSubstr("Nowhere.svg"))));
}

TEST_F(SpriteTest, APartTurnsAboutItsJointAndCarriesItsChildren) {
  AddArt("Arm", R"(<g fill="#ff0000">
    <rect id="hand" data-pivot="180 100" data-parent="arm" x="160" y="80" width="40" height="40" fill="#00ff00"/>
    <rect id="arm" data-pivot="100 100" x="100" y="80" width="60" height="40"/>
    <rect id="bruise" data-pivot="0 0" data-hidden="true" width="40" height="40"/></g>)");
  auto* figure = Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Arm"}}})")->Get<SpriteRenderer>();
  EXPECT_EQ(ColorAt(0.3f, 0), "ff0000");
  EXPECT_EQ(ColorAt(0.7f, 0), "00ff00");

  figure->Pose(figure->Sprite.FindPart("arm")).Rotation = 90;
  EXPECT_EQ(ColorAt(0.7f, 0), "000000");
  EXPECT_EQ(ColorAt(0, 0.7f), "00ff00");
  EXPECT_EQ(ColorAt(-0.7f, 0.7f), "000000");
  figure->Pose(figure->Sprite.FindPart("bruise")).Alpha = 1;
  EXPECT_EQ(ColorAt(-0.7f, 0.7f), "ff0000");
}

TEST_F(SpriteTest, MaterialsChangeTheColourOrCutTheShape) {
  AddArt("Grey", R"(<rect width="200" height="200" fill="#404040"/>)");
  Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Box", "Color": "#000080", "Order": -1}}})");
  const struct {
    const char *Material, *LowerLeft, *UpperRight;
  } cases[] = {
      {R"("Default")", "404040", "404040"},
      {R"({"Mode": "Tint", "Color": "#ff0000"})", "400000", "400000"},
      {R"("Flash")", "ffffff", "ffffff"},
      {R"("Additive")", "4040c0", "4040c0"},
      {R"({"Mode": "Fill", "Color": "#00000000", "_Progress": 0.5})", "404040", "000080"},
      {R"({"Mode": "FillUp", "Color": "#00000000", "_Progress": 0.5})", "404040", "000080"},
      {R"({"Mode": "Wipe", "_ClipUvUp": 0.5})", "000080", "404040"},
  };
  for (const auto& [material, lowerLeft, upperRight] : cases) {
    Node* node =
        Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Grey", "Material": )" + std::string(material) + "}}}");
    EXPECT_EQ(ColorAt(-0.5f, -0.5f), lowerLeft) << material;
    EXPECT_EQ(ColorAt(0.5f, 0.5f), upperRight) << material;
    node->Destroy();
  }
}

TEST_F(SpriteTest, EdgesHaveNoDarkFringeAndSlicesNoSeams) {
  AddArt("Disc", R"(<circle cx="100" cy="100" r="80" fill="#ffffff"/>)");
  Content::Override("Panel.svg", R"(<svg width="90" height="90" data-slice="30 30 30 30">
    <rect width="90" height="90" fill="#ffffff"/></svg>)");
  Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Panel", "Size": [7, 12], "Order": -1}}})");
  Make(R"({"Rotation": 20, "Scale": 1.13, "Components": {"SpriteRenderer": {"Sprite": "Disc"}}})");
  for (const Pixel pixel : Screen::Capture().Pixels) ASSERT_GE(pixel.r, 254);
}

TEST_F(SpriteTest, StaysSharpWhenEnlargedAndAfterAResize) {
  AddArt("Half", R"(<rect width="100" height="200" fill="#ffffff"/>)");
  Node* node = Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Half"}}})");
  // Draws as a window does, which leaves the work to the rasteriser's thread.
  const auto turnsSharp = [] {
    for (int frame = 0; frame < 5000; ++frame) {
      const Bitmap picture = Screen::Draw().Rasterise();
      const Pixel* middle = &picture.At(picture.Width / 2, picture.Height / 2);
      if (std::count_if(middle - 5, middle + 5, [](Pixel p) { return p.r % 255 != 0; }) <= 1) return true;
    }
    return false;
  };
  EXPECT_TRUE(turnsSharp());
  Screen::SetSize(288, 512);
  EXPECT_TRUE(turnsSharp());
  node->SetLocalScale(Vec3{4});
  EXPECT_TRUE(turnsSharp());
}

TEST_F(SpriteTest, ALargePictureOutOfSightForAWhileGivesBackItsMemoryAndComesBackWhenShown) {
  AddArt("Wide", R"(<rect width="200" height="200" fill="#ff0000"/>)");
  Node* node = Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Wide"}}})");
  node->SetLocalScale(Vec3{6});
  // A page of its own is what a large picture has, and what it can give back without the rest.
  const auto largePage = [] {
    for (const auto& batch : Screen::Draw().Batches) {
      if (batch.Page->Alone) return batch.Page->weak_from_this();
    }
    return std::weak_ptr<AtlasPage>{};
  };
  std::weak_ptr<AtlasPage> page;
  for (int wait = 0; wait < 5000 && page.expired(); ++wait) {
    page = largePage();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_FALSE(page.expired());

  const auto drawFor = [](int frames) {
    for (int frame = 0; frame < frames; ++frame) Screen::Draw();
  };
  drawFor(1200);
  EXPECT_FALSE(page.expired()) << "in sight";

  node->SetActive(false);
  drawFor(1200);
  for (int wait = 0; wait < 1000 && !page.expired(); ++wait) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(page.expired());

  node->SetActive(true);
  EXPECT_EQ(ColorAt(0, 0), "ff0000");
}

// Art too large for a frame's allowance, with nothing of it made yet, is left out of a frame or two rather than made on
// the spot as a small stand-in, which still has to read the whole drawing.
TEST_F(SpriteTest, LargeNewArtIsLeftOutUntilTheRasterisersThreadHasIt) {
  Content::Override("Huge.svg",
                    R"(<svg width="2400" height="2400"><rect width="2400" height="2400" fill="#ffffff"/></svg>)");
  // The thread is kept busy until the first frame has been drawn.
  std::promise<void> release = KeepRasteriserBusy();
  Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Huge"}}})");
  const auto middle = [] {
    const Bitmap picture = Screen::Draw().Rasterise();
    return picture.At(picture.Width / 2, picture.Height / 2).r;
  };
  EXPECT_EQ(middle(), 0);
  release.set_value();
  bool shown = false;
  for (int frame = 0; frame < 5000 && !shown; ++frame) {
    shown = middle() == 255;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(shown);
  EXPECT_EQ(ColorAt(0, 0), "ffffff");
}

// A hit flash covers a figure with its silhouette. A large figure's would cost the frame the page faults of a new copy,
// so the rasteriser's thread makes it, and the flash shows a frame or two late.
TEST_F(SpriteTest, ALargeFiguresSilhouetteIsMadeOnTheRasterisersThread) {
  Content::Override("Slab.svg",
                    R"(<svg width="1600" height="1600"><rect width="1600" height="1600" fill="#404040"/></svg>)");
  const auto middle = [] {
    const Bitmap picture = Screen::Draw().Rasterise();
    return picture.At(picture.Width / 2, picture.Height / 2).r;
  };
  const auto drawUntil = [&](std::uint8_t red) {
    for (int frame = 0; frame < 5000; ++frame) {
      if (middle() == red) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  };
  Node* plain = Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Slab"}}})");
  ASSERT_TRUE(drawUntil(0x40));
  plain->Destroy();

  std::promise<void> release = KeepRasteriserBusy();
  Make(R"({"Components": {"SpriteRenderer": {"Sprite": "Slab", "Material": "Flash"}}})");
  EXPECT_EQ(middle(), 0x40);
  release.set_value();
  EXPECT_TRUE(drawUntil(0xff));
}

// A size that came from the rasteriser's thread and has not been drawn is memory outside the atlas and its budget. It
// is let go of after a while unless it is the only picture there is of a small drawing, whose first showing it keeps
// cheap.
TEST_F(SpriteTest, PicturesFromTheThreadThatWaitUnusedAreLetGoOfUnlessSmallAndAllThereIs) {
  struct Case {
    const char* name;
    int side;    // Of the square drawing, drawn at its own size.
    bool shown;  // Drawn, and then ordered twice as large for a single frame.
    bool letGo;
  } cases[] = {
      {"a large drawing never shown", 1000, false, true},
      {"a small drawing never shown", 400, false, false},
      {"a larger size of a small drawing in sight", 250, true, true},
  };
  Screen::SetSize(720, 1280);  // The atlas at scale 1: a drawing's pixels are its own.
  Screen::Capture();           // Which takes the new size at once.
  // Orders are taken one at a time, and those for later in turn: when this one is done, so are those before it.
  const auto finishOrders = [] {
    Rasteriser::Get()
        .Order(std::make_shared<const SvgDocument>(R"(<svg width="1" height="1"></svg>)"), 1, Rasteriser::Need::Later)
        .wait();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = fmt::format("Waiting{}", c.side);
    Content::Override(path + ".svg", fmt::format(R"(<svg width="{0}" height="{0}"><rect width="{0}" height="{0}" )"
                                                 R"(fill="#ffffff"/></svg>)",
                                                 c.side));
    std::size_t before = HeapInUse();
    Node* node = Make(fmt::format(R"({{"Components": {{"SpriteRenderer": {{"Sprite": "{}"}}}}}})", path));
    node->SetActive(c.shown);
    if (c.shown) {
      Screen::Capture();  // Which makes the drawn size on the spot, in place of what was ordered on loading.
      finishOrders();
      before = HeapInUse();
      node->SetLocalScale(Vec3{2});
      Screen::Draw();
      node->SetLocalScale(Vec3{1});
    }
    const std::size_t waiting = static_cast<std::size_t>(c.side) * c.side * (c.shown ? 16 : 4);
    finishOrders();
    EXPECT_GE(HeapInUse(), before + waiting * 9 / 10);
    for (int frame = 0; frame < 1200; ++frame) Screen::Draw();
    if (c.letGo) {
      // It is freed on the thread.
      for (int wait = 0; wait < 1000 && HeapInUse() >= before + waiting / 2; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      EXPECT_LT(HeapInUse(), before + waiting / 2);
    } else {
      EXPECT_GE(HeapInUse(), before + waiting * 9 / 10);
    }
    node->Destroy();
  }
}

// After the atlas is emptied for having grown too large, a figure is carried over only once the rows to copy it on to
// are ready, and is drawn from the old pages until then. A size that comes from the rasteriser's thread in those
// frames goes into the new atlas, and is kept when the rest is carried: it is not thrown away and made again.
TEST_F(SpriteTest, ASizeThatComesWhileTheRestWaitsToBeCarriedIsKept) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // The rows of the atlas's next page are made ready on this thread, held up here until after the emptying.
  Rasteriser::Get().Populate({}, [released] { released.wait(); });
  SpriteArt art("Square", SvgDocument(R"(<svg width="200" height="200"><rect width="200" height="200"/></svg>)"));
  int unlimited = kUnlimitedAllowance, none = 0;
  art.Images(1, unlimited);
  art.Images(2, none);  // Which orders that size from the thread.
  Rasteriser::Get().Order([] { return Rasteriser::Pictures{}; }, Rasteriser::Need::Later).wait();

  Atlas& atlas = Atlas::Get();
  const std::uint64_t generation = atlas.Generation();
  while (atlas.Generation() == generation) {
    atlas.Add(Bitmap{2000, 2000});
    atlas.Prepare(atlas.Scale());
  }
  ASSERT_TRUE(atlas.Carries(generation));
  ASSERT_FALSE(atlas.MayCarryNow());
  const AtlasRegion came = art.Images(2, none).front().Region;
  ASSERT_TRUE(came.Page);

  release.set_value();
  for (int wait = 0; wait < 10'000 && !atlas.MayCarryNow(); ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(atlas.MayCarryNow());
  const AtlasRegion kept = art.Images(2, none).front().Region;
  EXPECT_EQ(kept.Page, came.Page);
  EXPECT_EQ(std::pair(kept.Area.X, kept.Area.Y), std::pair(came.Area.X, came.Area.Y));
}
