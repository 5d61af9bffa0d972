#include "engine/platform/NumberFormat.h"

#include <langinfo.h>
#include <locale.h>

#include <optional>

#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct Marks {
  std::optional<std::string> Decimal;  // read on first use
};

}  // namespace

const std::string& NumberFormat::DecimalMark() {
  Marks& marks = PerRun<Marks>();
  if (!marks.Decimal) marks.Decimal = DecimalMarkOf(LocaleName());
  return *marks.Decimal;
}

void NumberFormat::OverrideDecimalMark(std::string mark) { PerRun<Marks>().Decimal = std::move(mark); }

std::string NumberFormat::LocaleName(const std::function<const char*(const char*)>& variable) {
  for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"})
    if (const char* value = variable(name); value && *value) return value;
  return "";
}

std::string NumberFormat::DecimalMarkOf(const std::string& locale) {
  if (locale.empty()) return ".";
  // A locale of its own, not the process's: setting that would change how every number is parsed.
  const locale_t numbers = ::newlocale(LC_NUMERIC_MASK, locale.c_str(), locale_t{});
  if (numbers == locale_t{}) return ".";
  std::string mark = ::nl_langinfo_l(RADIXCHAR, numbers);
  ::freelocale(numbers);
  return mark.empty() ? "." : mark;
}

}  // namespace engine
