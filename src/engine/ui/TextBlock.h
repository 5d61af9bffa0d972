#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/Typefaces.h"

namespace engine {

// A text as glyphs, broken into lines. Lengths are in font sizes.
class TextBlock {
 public:
  struct Line {
    size_t Begin, End;  // Among the glyphs, without the blanks at its end.
    float Width;
  };

  // Takes UTF-8; a byte that is none becomes the replacement character.
  void SetText(std::string_view text, int face);
  // Breaks the lines where the language allows: English and Korean at blanks, Japanese between any two characters
  // but never before closing punctuation or a small kana, and after a clause's mark when one is near enough. Answers
  // false when it had to break inside a word.
  bool Break(float width);
  // After Break: makes the lines as alike in length as their number allows, so that no word is left alone on the last.
  void Balance();

  const std::vector<Typefaces::Glyph>& Glyphs() const { return glyphs_; }
  const std::vector<Line>& Lines() const { return lines_; }
  float Width() const;

 private:
  void AddLine(size_t begin, size_t end);
  // Whether a line ends inside a run of Japanese, not at a blank, a clause's mark or a line break.
  bool CutsJapaneseWord() const;

  std::vector<Typefaces::Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace engine
