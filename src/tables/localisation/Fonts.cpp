/*
 * Reads the font catalogue named by a setting and picks fonts from it by language. The lookups
 * share one LoadedFonts, held by engine::PerRun and reached through Current.
 */
#include "tables/localisation/Fonts.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Settings.h"
#include "tables/localisation/RowText.h"

namespace table {
namespace {

struct LoadedFonts : Fonts {
  LoadedFonts() {
    const std::string file = engine::Settings::Get("fontCatalogue") + ".json";
    engine::Log::Guard([&] { engine::ReadField<Fonts>(engine::FieldSource(engine::LoadJson(file), file), *this); });
  }
};

}  // namespace

void Fonts::Element::Describe(engine::Fields& f) {
  f("Language", Language);
  f("Font", Font, engine::Refers::Font);
  f("TMFont", TMFont, engine::Refers::Font);
}

void Fonts::Describe(engine::Fields& f) { f("Elements", Elements); }

const Fonts& Fonts::Current() { return engine::PerRun<LoadedFonts>(); }

const Fonts::Element& Fonts::GetElement(Language language) {
  // Searches the whole list for the wanted language before trying US, so a US element that stands
  // first doesn't win over a later match.
  for (const Language wanted : {language, Language::US})
    for (const Element& element : Current().Elements)
      if (element.Language == wanted) return element;
  // Static because a reference to it is returned. Both its font names are empty.
  static const Element none;
  return none;
}

const std::string& Fonts::GetFont() { return GetElement(RowText::GetLanguage()).Font; }

const std::string& Fonts::GetTMFont() { return GetElement(RowText::GetLanguage()).TMFont; }

}  // namespace table
