/*
 * Keeps the chosen language in the preferences and looks up texts in it. No copy of the choice is
 * held in memory here, so each lookup reads the stored number again.
 */
#include "tables/localisation/RowText.h"

#include <fmt/core.h>

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "framework/BaseFramework.h"
#include "framework/Logger.h"
#include "tables/RowEx.h"
#include "tables/localisation/UILocalize.h"

namespace table {
namespace {

constexpr std::string_view kLanguageKey = "Language";

}  // namespace

void RowText::Describe(engine::Fields& f) {
  f("Key", Key);
  f("Language", Language);
  f("Text", Text);
}

void RowText::SetDefaultLanguage() {
  if (engine::Preferences::HasKey(kLanguageKey)) return;
  const std::string system = engine::Device::SystemLanguage();
  // Only the exact codes "ja" and "ko" are recognised; any other system language gives US.
  SetLanguage(system == "ja" ? Language::JP : system == "ko" ? Language::KR : Language::US);
}

void RowText::SetLanguage(table::Language language) {
  core::Logger::Log(fmt::format("===SetLanguage {}, {}", engine::Device::SystemLanguage(), engine::EnumName(language)));
  // Must come before the labels are refreshed, since they read the language back from the
  // preferences and would otherwise show the old one.
  engine::Preferences::SetInt(kLanguageKey, static_cast<int>(language));
  ui::UILocalize::ApplyAll();
}

// A number that names no language would leave every label, those of the settings too, unreadable.
Language RowText::GetLanguage() {
  const auto stored = static_cast<table::Language>(engine::Preferences::GetInt(kLanguageKey));
  return stored == Language::KR || stored == Language::JP ? stored : Language::US;
}

std::string RowText::GetString(std::string_view key) {
  const core::BaseFramework* framework = core::BaseFramework::Instance;
  // Once there is a framework, a key without a row comes back between question marks rather than
  // bare.
  return framework ? RowEx::GetString(framework->Rows.get(), key) : std::string(key);
}

}  // namespace table
