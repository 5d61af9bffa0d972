#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/TextBlock.h"

namespace engine {

// Text in a node's rectangle. It is broken into lines again only when something about it has changed.
class Label final : public Renderer {
 public:
  static constexpr float kUnlimited = 1e9f;

  Label() { Color = Color::Bytes(255, 248, 232); }

  float Size = 28;                                        // The font size, in canvas units.
  float MinSize = 0;                                      // It shrinks this far to fit; 0 for three fifths of Size.
  float Outline = 3;                                      // The outline's width; 0 for none.
  engine::Color OutlineColor = Color::Bytes(34, 26, 46);  // It fades with the text's colour.
  Anchor Align = Anchor::Center;                          // Where the text sits in the rectangle.
  bool Wrap = false;                                      // Whether lines break at the rectangle's width.
  float LineSpacing = 1.2f;                               // From baseline to baseline, in font sizes.

  // Only this many characters show, in the places they have in the whole text. Negative for all.
  int VisibleCharacters = -1;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // By a name in "Fonts/Faces.json".
  void SetFont(std::string_view font);
  // Empty for the first face.
  const std::string& Font() const { return font_; }
  int CharacterCount();

  // The rectangle that holds the text at full size, when a wrapping label may be that wide.
  Vec2 PreferredSize(float width = kUnlimited);
  // The font size after shrinking.
  float ShownSize();
  // True when even the smallest size does not fit the rectangle, or splits a word.
  bool Overflows();
  bool LacksGlyph();

  void Describe(Fields& f) override;
  void Draw(Painter& painter) override;

 private:
  // All that the lines depend on, besides the glyphs.
  struct Shape {
    Vec2 Room;
    float Size, MinSize, LineSpacing;
    bool Wrap;
    bool operator==(const Shape&) const = default;
  };

  Shape ShapeIn(Vec2 room) const { return {room, Size, MinSize, LineSpacing, Wrap}; }
  TextBlock& Block();
  Vec2 Extent(float size) const;
  void Fit();
  void DrawGlyphs(Painter& painter, float grow, engine::Color color);

  std::string text_;
  std::string font_;
  TextBlock block_;
  bool hasGlyphs_ = false;
  std::optional<Shape> fittedTo_;
  float shownSize_ = 0;
  bool overflows_ = false;
  std::optional<Shape> measuredFor_;
  Vec2 preferredSize_;
};

}  // namespace engine
