/*
 * Shapes text into glyphs, breaks it into lines and shrinks it until it fits the node's rectangle.
 * Setting a text or font only marks the glyphs as stale; Block makes them anew when next needed.
 * PreferredSize and Fit break lines in the same block, each remembering the shape it last worked
 * for.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/render/Painter.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

const Registered<Label> registered{"Label"};

// Used when MinSize is 0: a Size of 28 may shrink to no less than 16.8.
constexpr float kSmallestShare = 0.6f;
// From the top of a line's em square down to its baseline, so that capitals and digits look centred.
constexpr float kBaseline = 0.85f;
// Rounding must not push a word out of the very rectangle that was measured for it.
constexpr float kSlack = 0.05f;

}  // namespace

void Label::Describe(Fields& f) {
  Renderer::Describe(f);
  f("Text", text_);
  f("Font", font_, Refers::Font);
  f("Size", Size);
  f("MinSize", MinSize);
  f("Outline", Outline);
  f("OutlineColor", OutlineColor);
  f("Align", Align);
  f("Wrap", Wrap);
  f("LineSpacing", LineSpacing);
}

void Label::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  hasGlyphs_ = false;
}

void Label::SetFont(std::string_view font) {
  if (font == font_) return;
  font_ = font;
  hasGlyphs_ = false;
}

TextBlock& Label::Block() {
  if (!std::exchange(hasGlyphs_, true)) {
    block_.SetText(text_, Typefaces::Get().Find(font_));
    // New glyphs make both remembered results void, even if the rectangle and settings are the
    // same.
    fittedTo_ = measuredFor_ = std::nullopt;
  }
  return block_;
}

int Label::CharacterCount() { return static_cast<int>(Block().Glyphs().size()); }

bool Label::LacksGlyph() {
  return std::ranges::any_of(Block().Glyphs(), [](const auto& glyph) { return glyph.Face < 0; });
}

Vec2 Label::Extent(float size) const {
  // Widths are in font sizes. Three lines at a spacing of 1.2 and a size of 10 are (1 + 2 * 1.2) *
  // 10 = 34 high. Reads the block directly, so Block must have run and the lines must be broken.
  return Vec2(block_.Width(), 1 + static_cast<float>(block_.Lines().size() - 1) * LineSpacing) * size;
}

Vec2 Label::PreferredSize(float width) {
  TextBlock& block = Block();
  if (const Shape shape = ShapeIn({width, 0}); measuredFor_ != shape) {
    block.Break(Wrap ? width / Size : kUnlimited);
    block.Balance();
    preferredSize_ = Extent(Size);
    measuredFor_ = shape;
    // The lines are now broken for another width, so Fit must break them again before drawing. The
    // reverse needs no reset, as preferredSize_ holds the result itself.
    fittedTo_.reset();
  }
  return preferredSize_;
}

void Label::Fit() {
  TextBlock& block = Block();
  const Shape shape = ShapeIn(Rect::Of(GetNode()).Size() + kSlack);
  if (fittedTo_ == shape) return;
  fittedTo_ = shape;
  const float smallest = MinSize > 0 ? MinSize : Size * kSmallestShare;
  // Goes down one unit at a time: a Size of 28 with a limit of 16.8 is tried from 28 to 17. If
  // that still doesn't fit, 17 stays and overflows_ remains true. The floor of 1 keeps the
  // division below away from zero.
  for (shownSize_ = std::max(Size, 1.0f);; shownSize_ -= 1) {
    const bool wordsWhole = block.Break(Wrap ? shape.Room.x / shownSize_ : kUnlimited);
    const Vec2 extent = Extent(shownSize_);
    overflows_ = !text_.empty() && (!wordsWhole || extent.x > shape.Room.x || extent.y > shape.Room.y);
    if (!overflows_ || shownSize_ - 1 < std::max(smallest, 1.0f)) break;
  }
  if (Wrap && FractionOf(Align).x == 0.5f) block.Balance();
}

float Label::ShownSize() {
  Fit();
  return shownSize_;
}

bool Label::Overflows() {
  Fit();
  return overflows_;
}

void Label::Draw(Painter& painter) {
  if (text_.empty() || Color.A <= 0) return;
  // Must come before both passes, which read shownSize_ and the lines. The outline shrinks with
  // the text: 3 at a Size of 28 becomes 1.5 at 14.
  Fit();
  // Every outline goes down first, or it would cut into the letter before it.
  if (Outline > 0) DrawGlyphs(painter, Outline * shownSize_ / Size, OutlineColor * engine::Color{.A = Color.A});
  DrawGlyphs(painter, 0, Color);
}

// Glyphs are rasterised for the display, not for the node's scale, so a label that pops up adds nothing to the atlas.
void Label::DrawGlyphs(Painter& painter, float grow, engine::Color color) {
  Typefaces& faces = Typefaces::Get();
  const int pixels = std::max(static_cast<int>(std::lround(shownSize_ * Atlas::Get().Scale())), 1);
  // Canvas units per display pixel; it turns the outline's width into pixels and the picture's
  // bounds back into units.
  const float unit = 1 / Atlas::Get().Scale();
  const Box box = Rect::Of(GetNode());
  const Vec2 align = FractionOf(Align);
  const size_t visible = VisibleCharacters < 0 ? SIZE_MAX : static_cast<size_t>(VisibleCharacters);
  // Takes the free height above the text from the top of the box, then goes down to the first
  // baseline. With the top at 50, a height of 100 and one centred line of size 20, that is 50 - 40
  // - 17 = -7.
  float baseline = box.Max.y - (box.Size().y - Extent(shownSize_).y) * (1 - align.y) - kBaseline * shownSize_;
  for (const TextBlock::Line& line : block_.Lines()) {
    // Each line is aligned by its full width, so characters don't shift as more of them become
    // visible.
    Vec2 pen = painter.Snap({box.Min.x + (box.Size().x - line.Width * shownSize_) * align.x, baseline});
    for (size_t i = line.Begin; i < std::min(line.End, visible); ++i) {
      const Typefaces::Glyph& glyph = block_.Glyphs()[i];
      const auto& [region, bounds] = faces.PictureOf(glyph, pixels, grow / unit, painter.GlyphAllowance());
      painter.DrawRegion(region, {pen + bounds.Min * unit, pen + bounds.Max * unit}, color);
      pen.x += glyph.Advance * shownSize_;
    }
    baseline -= LineSpacing * shownSize_;
  }
}

}  // namespace engine
