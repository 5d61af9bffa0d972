#pragma once

#include <cstdlib>
#include <functional>
#include <string>

namespace engine {

// How the player's locale writes numbers. Only its marks are read: the process itself stays in the "C" locale, so
// that JSON, and every other number that is read, means the same on every machine.
class NumberFormat {
 public:
  // The decimal mark of the player's locale, such as "," in de_DE; "." when it is unset or not installed.
  static const std::string& DecimalMark();
  // For the rest of this run, numbers are written with `mark`. Tests stand in for a locale in this way.
  static void OverrideDecimalMark(std::string mark);

  // The locale that numbers follow, as a desktop program resolves it: the first of LC_ALL, LC_NUMERIC and LANG that
  // is set and not empty. `variable` reads the environment.
  static std::string LocaleName(const std::function<const char*(const char*)>& variable = std::getenv);
  // The decimal mark of the locale of that name, or "." when there is no such locale.
  static std::string DecimalMarkOf(const std::string& locale);
};

}  // namespace engine
