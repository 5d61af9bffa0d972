#pragma once

#include "tables/Row.h"

namespace table {

// One text in one language, and the language setting.
struct RowText : Row {
  RowString Key;
  table::Language Language{};
  RowString Text;  // a backslash and an n break the line

  core::RowKey IndexKey() const { return {static_cast<int>(Language), 0, 0, Key}; }
  bool IsValid() const { return !Key.empty(); }
  void Describe(engine::Fields& f);

  // On the first run only: follows the system's language.
  static void SetDefaultLanguage();
  // Stores the choice, and shows every localised label again.
  static void SetLanguage(table::Language language);
  static table::Language GetLanguage();
  // The key itself while there is no application.
  static std::string GetString(std::string_view key);
};

}  // namespace table
