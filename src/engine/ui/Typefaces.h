#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Box.h"

namespace engine {

// The typefaces of "Fonts/Faces.json", and their glyphs in the atlas.
class Typefaces {
 public:
  struct Glyph {
    char32_t Code = 0;
    int Face = -1;      // Negative when no face has the character.
    float Advance = 0;  // In font sizes, so that text breaks alike on every display.
  };
  struct Picture {
    AtlasRegion Region;
    Box Bounds;  // In pixels from the pen on the baseline, y up.
  };

  static Typefaces& Get();
  Typefaces();
  ~Typefaces();

  // The index of a face; the first one for an empty or unknown name.
  int Find(std::string_view name) const;
  bool Has(std::string_view name) const;
  // From the preferred face, or else the first that has it. ASCII always comes from the first, so that numbers look
  // the same in every language.
  Glyph GlyphOf(char32_t code, int preferredFace);
  // The glyph at a font size of `pixels`, thickened all round by `grow` pixels. Rasterising it takes one of the
  // allowance (kUnlimitedAllowance for none); with none left, the picture is empty, and the glyph is made another time.
  const Picture& PictureOf(const Glyph& glyph, int pixels, float grow, int& allowance);

 private:
  struct Face;
  Picture Rasterise(const Glyph& glyph, int pixels, float grow);

  std::vector<Face> faces_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::unordered_map<uint64_t, Picture> pictures_;
  std::unordered_map<uint64_t, Picture> carried_;  // Of the generation before.
  uint64_t generation_ = 0;
  uint64_t carriedGeneration_ = 0;
};

}  // namespace engine
