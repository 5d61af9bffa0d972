#pragma once

#include <string>
#include <vector>

#include "tables/Enums.h"

namespace engine {
class Fields;
}

namespace table {

// The catalogue of each language's fonts, loaded on first use.
class Fonts {
 public:
  struct Element {
    table::Language Language{};
    std::string Font;    // for plain labels
    std::string TMFont;  // for styled ones

    void Describe(engine::Fields& f);
  };
  std::vector<Element> Elements;

  void Describe(engine::Fields& f);

  static const Fonts& Current();
  // The US element stands in for a language that has none.
  static const Element& GetElement(Language language);
  // Both for the current language.
  static const std::string& GetFont();
  static const std::string& GetTMFont();
};

}  // namespace table
