/*
 * Checks the short forms of numbers and durations against tables of cases, most of them at the
 * edges where the form changes. The decimal mark is overridden before numbers are written, so the
 * results do not follow the machine's locale.
 */
#include <gtest/gtest.h>

#include "engine/platform/NumberFormat.h"
#include "support/EngineTest.h"
#include "ui/widgets/Util.h"

namespace ui {
namespace {

// Each run reads the player's locale afresh, so a test sets the mark that it expects.
using UtilTest = EngineTest;

TEST_F(UtilTest, ShortensNumbers) {
  engine::NumberFormat::OverrideDecimalMark(".");
  // The number before rounding picks the form: 9999 keeps two decimals and so becomes 10.00K,
  // while 25000 has one. From 100000 the rest is cut off, so 999999 gives 999K and not 1000K.
  // Negative numbers are left as they are.
  const std::pair<int, const char*> cases[] = {{-1500, "-1500"},     {999, "999"},        {1005, "1.01K"},
                                               {9999, "10.00K"},     {25000, "25.0K"},    {99999, "100.0K"},
                                               {100000, "100K"},     {999999, "999K"},    {2500000, "2.50M"},
                                               {99999999, "100.0M"}, {INT32_MAX, "2147M"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Util::ToSimpleNumber(number), text);
}

TEST_F(UtilTest, WritesTheDecimalMarkOfThePlayersLocale) {
  engine::NumberFormat::OverrideDecimalMark(",");
  const std::pair<int, const char*> cases[] = {{999, "999"},     {1005, "1,01K"},    {25000, "25,0K"},
                                               {100000, "100K"}, {2500000, "2,50M"}, {99999999, "100,0M"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(Util::ToSimpleNumber(number), text);
}

TEST_F(UtilTest, AMarkThatNoTypefaceCanDrawBecomesAPoint) {
  // The Arabic decimal separator is swapped for a point, while the middle dot is kept.
  const std::pair<const char*, const char*> cases[] = {{"\u066B", "1.50K"}, {"\u00B7", "1\u00B750K"}};
  for (const auto& [mark, text] : cases) {
    engine::NumberFormat::OverrideDecimalMark(mark);
    EXPECT_EQ(Util::ToSimpleNumber(1500), text) << mark;
  }
}

TEST_F(UtilTest, ShowsAtMostTwoUnitsOfTime) {
  // The second unit is the one right below the first and is dropped at zero: 3659 is 1h 0m 59s and
  // gives 1h, not 1h 59s.
  const std::pair<int, const char*> cases[] = {{-5, "-5s"},  {59, "59s"},        {60, "1m"},    {90, "1m 30s"},
                                               {3659, "1h"}, {86399, "23h 59m"}, {86400, "1d"}, {90061, "1d 1h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Util::SecToString(seconds), text);
}

}  // namespace
}  // namespace ui
