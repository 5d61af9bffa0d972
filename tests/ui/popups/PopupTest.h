#pragma once

#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"
#include "tables/localisation/RowText.h"
#include "ui/menus/UIToggleMenu.h"
#include "ui/popups/UIPopupEx.h"
#include "ui/widgets/UIToastMessage.h"

// The whole game in an empty arena, worked through its popups.
class PopupTest : public GameTest {
 protected:
  using Tab = ui::UIToggleMenu::Type;

  PopupTest() { UseArena(); }

  // Plays until the bars have slid in.
  void Start(const User& record = driver::SettledRecord()) {
    Play(record);
    StepSeconds(0.5f);
  }

  // Taps a control, and lets what it opens settle.
  void Press(const engine::Component* control) {
    ASSERT_TRUE(control && Tap(control->GetNode())) << "the control is not shown";
    StepSeconds(0.3f);
  }
  void PressTab(Tab type) {
    for (const ui::UIToggleMenu* tab : UI().GetNode()->GetAllInChildren<ui::UIToggleMenu>())
      if (tab->MenuType == type) Press(tab->Toggle);
  }

  template <class T>
  static T& Popup() {
    return *UI().GetPopup<T>();
  }
  static bool IsShown(const engine::Component* part) { return part->GetNode()->IsActiveInHierarchy(); }
  static bool GameRuns() { return !UI().IsPopupOpened() && !UI().GetTopPopup() && engine::Time::Scale() == 1; }
  // Whether the toast is up with that text.
  static bool Toasts(std::string_view key) {
    const auto* toast = Find<ui::UIToastMessage>();
    return toast->IsOpened() && toast->text_message->Text() == table::RowText::GetString(key);
  }

  static Inventory& Bag() { return *FrameworkEx::Inventory(); }
  static int Bronze() { return Bag().GetCurrency(Inventory::kCoin, 1).Amount(); }
  static int Worn() { return Bag().GetEquipSlot(EquipSlotId::Costume).EquipItem(); }
  static int Counter(int id) { return FrameworkEx::Contents()->GetProgress(id).Value(); }
};
