/*
 * Turns a text into glyphs once, then breaks them into lines as often as needed. SetText must come
 * first, then Break, which rebuilds lines_ from glyphs_ for a given width, and then Balance if
 * wanted, which calls Break repeatedly to find a narrower width with the same number of lines.
 * Lines are index ranges into glyphs_, so after a new SetText they mean nothing until Break has
 * run.
 */
#include "engine/ui/TextBlock.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr float kBalancePrecision = 0.1f;
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverStartLine =
    U"、。，．・：；？！ー～〜…‥」』）】〉》々ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!?,.:;)]%";
constexpr std::u32string_view kNeverEndLine = U"「『（【〈《([";
// Japanese may break anywhere, but a line that ends with its clause reads far better than one cut mid-word. Such an
// end is taken while the line keeps at least this share of its width, so that lines don't become stubs.
constexpr std::u32string_view kClauseEnd = U"、。！？…」』）";
constexpr float kClauseShare = 0.5f;

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  // The lead byte E3 has three leading ones, so its low four bits count: E3 81 82 gives 3, 0xC1
  // and then 0x3042.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The offending byte stays in text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
  }
  return code;
}

bool IsBlank(char32_t code) { return code == U' ' || code == U'\u3000'; }

bool IsJapanese(char32_t code) {
  return (code >= 0x3000 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return true;
  if (kNeverStartLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndLine.find(before) != std::u32string_view::npos) return false;
  // A hyphen may end a line before a letter but not before a digit, so -5 stays whole.
  return IsJapanese(before) || IsJapanese(after) || (before == U'-' && after >= U'A');
}

}  // namespace

void TextBlock::SetText(std::string_view text, int face) {
  glyphs_.clear();
  while (!text.empty()) {
    const char32_t code = TakeCharacter(text);
    glyphs_.push_back(code == U'\n' ? Typefaces::Glyph{code, 0, 0} : Typefaces::Get().GlyphOf(code, face));
  }
}

bool TextBlock::Break(float width) {
  lines_.clear();
  bool wordsWhole = true;
  size_t begin = 0;
  size_t lastBreak = 0;
  size_t lastClause = 0;
  float clauseUsed = 0;
  float used = 0;
  for (size_t i = 0; i < glyphs_.size();) {
    const char32_t code = glyphs_[i].Code;
    if (i > begin && MayBreakBetween(glyphs_[i - 1].Code, code)) {
      lastBreak = i;
      if (kClauseEnd.find(glyphs_[i - 1].Code) != std::u32string_view::npos) {
        lastClause = i;
        clauseUsed = used;
      }
    }
    used += glyphs_[i].Advance;
    if (code == U'\n') {
      AddLine(begin, i++);
    } else if (used > width && i > begin && !IsBlank(code)) {
      // Going back to an earlier index measures the glyphs after it again for the next line. At
      // width 10 a clause ending at 6 wins over a later break at 9, while one ending at 4 does
      // not.
      if (lastClause > begin && clauseUsed >= width * kClauseShare)
        i = lastClause;
      else if (lastBreak > begin)
        i = lastBreak;
      else
        wordsWhole = false;
      AddLine(begin, i);
    } else {
      ++i;
      continue;
    }
    // lastBreak and lastClause need no reset, as they count only when they lie beyond begin.
    begin = i;
    used = 0;
  }
  // Runs for an empty text too, and after a final line break, so there is at least one line.
  AddLine(begin, glyphs_.size());
  return wordsWhole;
}

void TextBlock::Balance() {
  const size_t count = lines_.size();
  if (count < 2) return;
  float narrow = 0;
  // The half step of slack lets the widest line so far still fit.
  const float widest = Width() + kBalancePrecision / 2;
  float wide = widest;
  while (wide - narrow > kBalancePrecision) {
    const float width = (narrow + wide) / 2;
    (Break(width) && lines_.size() == count ? wide : narrow) = width;
  }
  // The evenest lines may cut a Japanese word that a little more width would leave whole, at its clause's end.
  for (float width = wide;; width = std::min(width + kBalancePrecision, widest)) {
    if (Break(width) && lines_.size() == count && !CutsJapaneseWord()) return;
    if (width >= widest) break;
  }
  Break(wide);
}

bool TextBlock::CutsJapaneseWord() const {
  for (size_t i = 1; i < lines_.size(); ++i) {
    const size_t at = lines_[i].Begin;
    const char32_t before = glyphs_[at - 1].Code;
    if (before == U'\n' || IsBlank(before) || kClauseEnd.find(before) != std::u32string_view::npos) continue;
    // The last line may be empty and begin past the final glyph.
    if (at < glyphs_.size() && IsJapanese(before) && IsJapanese(glyphs_[at].Code)) return true;
  }
  return false;
}

void TextBlock::AddLine(size_t begin, size_t end) {
  while (end > begin && IsBlank(glyphs_[end - 1].Code)) --end;
  float width = 0;
  for (size_t i = begin; i < end; ++i) width += glyphs_[i].Advance;
  lines_.push_back({begin, end, width});
}

float TextBlock::Width() const { return lines_.empty() ? 0 : std::ranges::max(lines_, {}, &Line::Width).Width; }

}  // namespace engine
