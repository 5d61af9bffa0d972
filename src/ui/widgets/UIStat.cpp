/*
 * Writes a stat's current and next value in shortened form, and hides the second when nothing
 * changes.
 */
#include "ui/widgets/UIStat.h"

#include "engine/base/Fields.h"
#include "engine/ui/Label.h"
#include "ui/widgets/Util.h"

namespace ui {

const engine::Registered<UIStat> registered{"UIStat"};

void UIStat::Describe(engine::Fields& f) {
  f("text_now", text_now);
  f("arrow", arrow);
  f("text_next", text_next);
}

UIStat* UIStat::SetStat(int stat, int next_stat) {
  text_now->SetText(Util::ToSimpleNumber(stat));
  text_next->SetText(Util::ToSimpleNumber(next_stat));
  // The raw numbers are compared: 1001 and 1002 both read 1.00K, yet the arrow shows.
  arrow->SetActive(next_stat != stat);
  text_next->GetNode()->SetActive(next_stat != stat);
  return this;
}

}  // namespace ui
