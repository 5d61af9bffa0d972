/*
 * Checks where the layout puts rectangles and how text is broken, shrunk and balanced, against
 * edges and lines worked out by hand. Most tests build a canvas from JSON, let a frame pass and
 * read boxes in canvas coordinates, where y grows upwards and the canvas spans 720 by 1280. The
 * tests of line breaks need no canvas: they set the text of a TextBlock, break it to a width and
 * read its lines back.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class UiLayout : public EngineTest {
 protected:
  // The text passed in is the inside of a JSON object, without its braces. The frame stepped here
  // lets the layout run before a test reads edges. A further call replaces canvas_ without
  // destroying the canvas before it, so lookups must start from canvas_.
  void Show(const std::string& children) {
    canvas_ = Make(R"({"Components": {"Canvas": {}}, "Children": {)" + children + "}}");
    Step();
  }
  // Left, bottom, right and top on the canvas.
  std::vector<float> Edges(const char* name) const {
    const Box box = Rect::OnCanvas(*canvas_->FindDescendant(name));
    return {box.Min.x, box.Min.y, box.Max.x, box.Max.y};
  }
  Node* canvas_ = nullptr;
};

std::vector<std::u32string> LinesOf(const TextBlock& block) {
  std::vector<std::u32string> lines;
  for (const TextBlock::Line& line : block.Lines()) {
    lines.emplace_back();
    // End is excluded, so a blank line, where Begin equals End, gives an empty string.
    for (size_t i = line.Begin; i < line.End; ++i) lines.back() += block.Glyphs()[i].Code;
  }
  return lines;
}

TEST_F(UiLayout, AnchorsHangRectanglesInTheirParent) {
  // A is 100 by 100 where it is not stretched, and Position moves it by 10 and 20. Center: the
  // left edge is 360 + 10 - 50 = 320. TopLeft: the pivot follows the anchor, so the top is 1280 +
  // 20 = 1300. BottomRight with a pivot of its own is centred on 730, 20. Margins run left, top,
  // right, bottom: for Fill, the right edge is 720 - 3 + 10 = 727 and the bottom 4 + 20 = 24.
  const std::pair<const char*, std::vector<float>> cases[] = {
      {R"("Anchor": "Center")", {320, 610, 420, 710}},
      {R"("Anchor": "TopLeft")", {10, 1200, 110, 1300}},
      {R"("Anchor": "BottomRight", "Pivot": [0.5, 0.5])", {680, -30, 780, 70}},
      {R"("Anchor": "FillTop", "Margin": [30, 0, 50, 0])", {40, 1200, 680, 1300}},
      {R"("Anchor": "FillRight")", {630, 20, 730, 1300}},
      {R"("Anchor": "Fill", "Margin": [1, 2, 3, 4], "Pivot": [0, 1])", {11, 24, 727, 1298}}};
  for (const auto& [rect, edges] : cases) {
    Show(R"("A": {"Position": [10, 20], "Components": {"Rect": {)" + std::string(rect) +
         R"(}}, "Children": {"B": {}}})");
    EXPECT_EQ(Edges("A"), edges) << rect;
    // B has no Rect and takes the box of its parent.
    EXPECT_EQ(Edges("B"), edges) << rect;
  }
}

TEST_F(UiLayout, AGridSkipsInactiveChildrenAndFitsTheRest) {
  Show(R"("Grid": {
    "Components": {"Rect": {"Anchor": "BottomLeft"},
                   "Layout": {"Flow": "Grid", "Columns": 2, "Spacing": [10, 20], "Padding": 5, "Fit": true}},
    "Children": {"A": {"Components": {"Rect": {}}}, "B": {"Components": {"Rect": {}}}, "C": {"Components": {"Rect": {}}}}})");
  // The width is 5 + 100 + 10 + 100 + 5 = 220, the height 5 + 100 + 20 + 100 + 5 = 230. C, the
  // third child, starts the lower row.
  EXPECT_EQ(Edges("Grid"), (std::vector<float>{0, 0, 220, 230}));
  EXPECT_EQ(Edges("C"), (std::vector<float>{5, 5, 105, 105}));

  canvas_->Find("Grid/A")->SetActive(false);
  Step();
  // B and C now share one row: the height is 5 + 100 + 5 = 110, and C starts at 5 + 100 + 10 =
  // 115.
  EXPECT_EQ(Edges("Grid"), (std::vector<float>{0, 0, 220, 110}));
  EXPECT_EQ(Edges("C"), (std::vector<float>{115, 5, 215, 105}));
}

TEST_F(UiLayout, ASliderShortensItsFillFromTheRight) {
  Show(
      R"("Bar": {"Components": {"Slider": {"Fill": "Fill"}}, "Children": {"Fill": {"Components": {"Rect": {"Anchor": "Fill"}}}}})");
  // A quarter of 720 is 180, 7 is held to the full width and NaN counts as zero. No frame passes
  // between setting a value and reading the edges.
  for (const auto& [value, right] : {std::pair{0.25f, 180.0f}, {7.0f, 720.0f}, {NAN, 0.0f}}) {
    canvas_->GetInChildren<Slider>()->SetValue(value);
    EXPECT_EQ(Edges("Fill"), (std::vector<float>{0, 0, right, 1280}));
  }
}

TEST_F(UiLayout, ABubbleGrowsWithItsTextAndNeverOverflows) {
  Show(R"("Bubble": {"Components": {"Rect": {}, "FitText": {"Label": "Text", "Padding": 10, "MaxWidth": 300}},
    "Children": {"Text": {"Components": {"Rect": {"Anchor": "Fill", "Margin": 10}, "Label": {"Wrap": true}}}}})");
  Label* label = canvas_->GetInChildren<Label>();
  const auto sizeFor = [&](const char* text) {
    label->SetText(text);
    // The bubble gets a frame to take its new size. The text must then fit without being shrunk,
    // or a bubble that is too small would go unnoticed.
    Step();
    EXPECT_FALSE(label->Overflows()) << text;
    EXPECT_EQ(label->ShownSize(), label->Size) << text;
    return Rect::Of(label->GetNode()->Parent()).Size();
  };
  const Vec2 brief = sizeFor("Hi!");
  const Vec2 wordy = sizeFor("This one has rather more to say for itself.");
  // A plain Rect is 100 wide, so the bubble has to get narrower than that for a short text.
  EXPECT_LT(brief.x, 100);
  EXPECT_LE(wordy.x, 300);
  EXPECT_GT(wordy.y, brief.y + label->Size);
}

TEST_F(UiLayout, ALabelShrinksToFitAndOwnsUpWhenItCannot) {
  Show(R"("Text": {"Components": {"Rect": {"Size": [120, 40]}, "Label": {"Size": 30}}})");
  Label* label = canvas_->GetInChildren<Label>();
  label->SetText("Feverdelve");
  // This must hold straight after SetText, as no frame is stepped in between.
  EXPECT_LT(label->ShownSize(), 30);
  EXPECT_FALSE(label->Overflows());
  label->SetText("Feverdelve, under the old inn");
  EXPECT_TRUE(label->Overflows());
}

TEST_F(UiLayout, EveryScriptFindsAFaceWhateverTheFont) {
  Show(R"("Text": {"Components": {"Label": {}}})");
  Label* label = canvas_->GetInChildren<Label>();
  for (const char* font : {"Quicksand", "NanumSquareRound", "MotoyaLMaru"}) {
    label->SetFont(font);
    label->SetText("English\n한국어 日本語です…");
    EXPECT_FALSE(label->LacksGlyph()) << font;
  }
  // The text ends inside a character: after the emoji come the first two bytes of a three-byte
  // UTF-8 sequence.
  label->SetText("\U0001F409\xE3\x81");
  EXPECT_TRUE(label->LacksGlyph());
}

TEST_F(UiLayout, LinesBreakWhereEachLanguageAllows) {
  // Spaces at a break are dropped and a blank line is kept. At 3.9 three full characters fit but
  // not four, while だ。もっ fits as 。 is narrower. An opening 「 goes to the next line with what
  // follows it. A break after 、 is preferred to a fuller line, but not where it would leave a line
  // as short as あ、. A width of zero still puts one glyph on each line.
  const struct {
    const char* Text;
    float Width;
    std::vector<std::u32string> Lines;
  } cases[] = {{"one two  three\n\nfour", 4.2f, {U"one two", U"three", U"", U"four"}},
               {"사과를 더 모아야 해요", 5.5f, {U"사과를 더", U"모아야 해요"}},
               {"りんごだ。もっと「食べる」", 3.9f, {U"りんご", U"だ。もっ", U"と「食べ", U"る」"}},
               {"あいう「えお」", 3.9f, {U"あいう", U"「えお」"}},
               {"古い宿屋の下で、地面が熱を出しました。", 11.5f, {U"古い宿屋の下で、", U"地面が熱を出しました。"}},
               {"あ、いうえおか", 5.2f, {U"あ、いうえ", U"おか"}},
               {"mmm", 0, {U"m", U"m", U"m"}}};
  for (const auto& [text, width, expected] : cases) {
    TextBlock block;
    block.SetText(text, 0);
    block.Break(width);
    EXPECT_EQ(LinesOf(block), expected) << text;
  }
}

TEST_F(UiLayout, BalancingLeavesNoWordAlone) {
  TextBlock block;
  block.SetText("one one one one", 0);
  // Unbroken, the block is as wide as its whole text. A little less than that pushes only the last
  // word to a second line, which Balance then evens out to two and two.
  block.Break(Label::kUnlimited);
  block.Break(block.Width() - 0.1f);
  block.Balance();
  ASSERT_EQ(block.Lines().size(), 2u);
  EXPECT_EQ(block.Lines()[0].Width, block.Lines()[1].Width);

  // Evened out by width alone, the first clause would lose its last word to the second line.
  block.SetText("ドラッグすると歩くよ。戦いはまかせて！", 0);
  block.Break(Label::kUnlimited);
  block.Break(block.Width() - 0.1f);
  block.Balance();
  EXPECT_EQ(LinesOf(block), (std::vector<std::u32string>{U"ドラッグすると歩くよ。", U"戦いはまかせて！"}));
}

}  // namespace
}  // namespace engine
