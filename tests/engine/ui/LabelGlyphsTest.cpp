#include "engine/render/Painter.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"

using namespace engine;

using LabelGlyphsTest = EngineTest;

namespace {

int QuadsIn(const DrawList& list) {
  int vertices = 0;
  for (const DrawList::Batch& batch : list.Batches) vertices += batch.VertexCount;
  return vertices / 4;
}

}  // namespace

// A popup's text would cost its first frame several milliseconds; shown over a few frames, it costs none of them much.
// A picture taken with no allowance, such as a screenshot, still has all of it.
TEST_F(LabelGlyphsTest, NewGlyphsAreMadeAFewDozenAPictureAndAllAtOnceWithoutAnAllowance) {
  const std::string text = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  int all = 0;
  for (const int allowance : {kUnlimitedAllowance, 40'000}) {
    Node* node = Make(
        R"({"Position": [360, 640], "Components": {"Rect": {"Size": [700, 100]}, "Label": {"Outline": 0, "Size": 14}}})");
    auto* label = node->Get<Label>();
    label->SetText(text);
    // Another size, so that the glyphs are new to the second pass too.
    label->Size = allowance == kUnlimitedAllowance ? 14 : 15;
    std::vector<int> quads;
    Painter painter;
    for (int picture = 0; picture < 3; ++picture) {
      painter.Begin(720, 1280, {720, 1280}, {}, allowance);
      label->Draw(painter);
      quads.push_back(QuadsIn(painter.List()));
    }
    if (allowance == kUnlimitedAllowance) {
      all = quads[0];
      EXPECT_GE(all, 20);
      EXPECT_EQ(quads, std::vector({all, all, all}));
    } else {
      EXPECT_GT(quads[0], 0);
      EXPECT_LT(quads[0], all);
      EXPECT_EQ(quads[2], all);
    }
    node->Destroy();
  }
}
