/*
 * Starts play in an otherwise empty arena and gives short ways to the nodes, coins and guides of
 * the playing screen; PlayInArena comes first, as the lookups read the running screen.
 */
#pragma once

#include "game/records/Inventory.h"
#include "support/GameTest.h"
#include "ui/widgets/UIGuide.h"

// The playing screen over an empty floor.
class ScreenTest : public GameTest {
 protected:
  void PlayInArena(const std::string& stage = "{}") {
    UseArena("{}", stage);
    Play(driver::SettledRecord());
    StepSeconds(0.5f);  // The bars slide in.
  }
  static engine::Node* Named(const char* name) { return UI().GetNode()->FindDescendant(name); }
  static engine::Node* Tab(const char* name) { return Named("Tabs")->Find(name); }
  static int Coins() { return FrameworkEx::Inventory()->GetCurrency(Inventory::kCoin, 1).Amount(); }
  // Guides on inactive nodes are left out; the rest come in the order the walk meets them.
  static std::vector<ui::Guide> ShownGuides() {
    std::vector<ui::Guide> shown;
    UI().GetNode()->ForEachInChildren<ui::UIGuide>(engine::Inactive::Skip,
                                                   [&](auto& guide) { shown.push_back(guide.Key); });
    return shown;
  }
};
