/*
 * Lays out each text of the text table in its language's typeface and lists the characters that
 * the layout took from another face than the expected one, in one problem line for each text.
 */
#include "tools/check/Glyphs.h"

#include "engine/ui/TextBlock.h"
#include "tables/RowContainer.h"
#include "tables/localisation/Fonts.h"
#include "tables/localisation/RowText.h"
#include "tools/check/EachRow.h"

namespace check {

const std::string& FaceOf(table::Language language) { return table::Fonts::GetElement(language).Font; }

std::string MissingGlyphs(std::string_view text, std::string_view face) {
  const int own = engine::Typefaces::Get().Find(face);
  engine::TextBlock block;
  block.SetText(text, own);
  std::string missing;
  for (const engine::Typefaces::Glyph& glyph : block.Glyphs()) {
    if (glyph.Code < U' ') continue;  // a line break is no glyph
    // A code of 0x80 or above must come from `own`: an é that fell back to another face adds "
    // U+00E9". A character that occurs twice is listed twice.
    if (glyph.Face != (glyph.Code < 0x80 ? 0 : own)) missing += fmt::format(" U+{:04X}", static_cast<int>(glyph.Code));
  }
  return missing;
}

void CheckTextGlyphs(const Context& context) {
  const auto texts = context.Rows.GetRows<table::RowText>();
  for (size_t i = 0; i < texts.size(); ++i) {
    const table::RowText& text = texts[i];
    const std::string missing = MissingGlyphs(text.Text, FaceOf(text.Language));
    if (missing.empty()) continue;
    context.Found.Add(RowPlace(i, text) + ".Text", fmt::format("{} lacks{}", FaceOf(text.Language), missing));
  }
}

}  // namespace check
