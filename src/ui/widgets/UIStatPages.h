#pragma once

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIObject.h"
#include "tables/rows/ProgressRows.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/UIStat.h"
#include "ui/widgets/UIStatGauge.h"

namespace ui {

// Two stat rows that nobody wears mark the ends of the bars.
inline constexpr int kStrongestStats = 1;
inline constexpr int kWeakestStats = 2;

// The five stats that players see, out of fever and in it. A tap turns from one page to the other.
template <class Widget>
class UIStatPages : public core::UIObject {
 public:
  struct UI {
    engine::Handle<engine::Node> Root;  // the page
    engine::Handle<Widget> AttackPower, AttackRange, Health, MoveSpeed, Magnet;

    // Calls `visit(widget, field)` for each stat, with the field of a stat row that the widget shows.
    template <class Visit>
    void ForEach(Visit visit) const {
      using Row = table::RowCostumeStat;
      visit(*AttackPower, &Row::AttackPower);
      visit(*AttackRange, &Row::AttackRange);
      visit(*Health, &Row::Health);
      visit(*MoveSpeed, &Row::MoveSpeed);
      visit(*Magnet, &Row::Magnet);
    }

    void Describe(engine::Fields& f) {
      f("Root", Root);
      f("AttackPower", AttackPower);
      f("AttackRange", AttackRange);
      f("Health", Health);
      f("MoveSpeed", MoveSpeed);
      f("Magnet", Magnet);
    }
  };

  UI Normal;
  UI Fever;

  void Describe(engine::Fields& f) override {
    f("Normal", Normal);
    f("Fever", Fever);
  }

  void OnCreate() override {
    ShowFever(false);
    UIObjectEx::AddListener(GetNode()->template Get<engine::Button>(), [this] { ShowFever(Normal.Root->IsActive()); });
  }

 private:
  void ShowFever(bool fever) {
    Normal.Root->SetActive(!fever);
    Fever.Root->SetActive(fever);
  }
};

// As numbers, in the hero popup.
class UIStatBox : public UIStatPages<UIStat> {};
// As bars, in the wardrobe.
class UIStatGraph : public UIStatPages<UIStatGauge> {
 public:
  // Shows two costumes' first-level stats against each other.
  void Compare(int selectedId, int wornId);
};

}  // namespace ui
