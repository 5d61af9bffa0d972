/*
 * Checks which environment variable names the locale for numbers, and that a locale that can't be
 * used falls back to a point as the decimal mark.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/platform/NumberFormat.h"

namespace engine {
namespace {

TEST(NumberFormatTest, TheLocaleIsTheFirstOfLcAllLcNumericAndLangThatIsSet) {
  using Environment = std::map<std::string, std::string>;
  const std::pair<Environment, const char*> cases[] = {
      {{}, ""},
      {{{"LANG", "de_DE.UTF-8"}}, "de_DE.UTF-8"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "fr_FR.UTF-8"}}, "fr_FR.UTF-8"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "fr_FR.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "en_US.UTF-8"},
      // An empty variable counts as unset.
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", ""}, {"LC_ALL", ""}}, "de_DE.UTF-8"},
  };
  for (const auto& [environment, name] : cases) {
    // The lookup is passed in, so a map stands in for the process's environment. Null means unset,
    // and the other pointers stay valid as long as the case's map does.
    const auto variable = [&](const char* key) {
      const auto found = environment.find(key);
      return found == environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(NumberFormat::LocaleName(variable), name);
  }
}

TEST(NumberFormatTest, ALocaleThatIsUnsetOrNotInstalledWritesAPoint) {
  for (const char* locale : {"", "C", "POSIX", "C.UTF-8", "xx_NOWHERE.UTF-8", "../../etc"})
    EXPECT_EQ(NumberFormat::DecimalMarkOf(locale), ".") << locale;
}

}  // namespace
}  // namespace engine
