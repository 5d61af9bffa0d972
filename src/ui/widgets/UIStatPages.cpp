/*
 * Feeds the bars of both pages from stat rows: two costumes give the values, two marker rows the
 * ends.
 */
#include "ui/widgets/UIStatPages.h"

#include "framework/Shortcuts.h"
#include "tables/RowEx.h"

namespace ui {

namespace RowEx = table::RowEx;

namespace {

const engine::Registered<UIStatBox> registeredBox{"UIStatBox"};
const engine::Registered<UIStatGraph> registeredGraph{"UIStatGraph"};

}  // namespace

void UIStatGraph::Compare(int selectedId, int wornId) {
  const auto* rows = core::Shortcuts::Rows();
  // These plain rows scale the fever page too, so equal values give equal bars on both pages.
  const auto min = RowEx::GetRowCostumeStats(rows, kWeakestStats, 1);
  const auto max = RowEx::GetRowCostumeStats(rows, kStrongestStats, 1);
  const auto compare = [&](const UI& page, auto lookUp) {
    const auto selected = lookUp(rows, selectedId, 1);
    const auto worn = lookUp(rows, wornId, 1);
    // The member pointer reads the same field from all four rows.
    page.ForEach(
        [&](UIStatGauge& gauge, auto field) { gauge.SetGauge(selected.*field, worn.*field, min.*field, max.*field); });
  };
  compare(Normal, RowEx::GetRowCostumeStats);
  compare(Fever, RowEx::GetRowCostumeFeverStats);
}

}  // namespace ui
