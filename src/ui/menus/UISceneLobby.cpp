/*
 * Wires the lobby's buttons to the interfaces that act on them. A click runs from the listener
 * through an OnClick method to Forward, which calls the chosen method on sceneLobby. The map page
 * does the same with its own listener, and a click with no receiver does nothing.
 */
#include "ui/menus/UISceneLobby.h"

#include "engine/base/Fields.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UISceneLobby> registeredSceneLobby{"UISceneLobby"};
const engine::Registered<UIPageMap> registeredPageMap{"UIPageMap"};
const engine::Registered<UIPageHome> registeredPageHome{"UIPageHome"};
const engine::Registered<UIPageInventory> registeredPageInventory{"UIPageInventory"};
const engine::Registered<UIPageMission> registeredPageMission{"UIPageMission"};
const engine::Registered<UIPageShop> registeredPageShop{"UIPageShop"};

void UISceneLobby::Describe(engine::Fields& f) {
  f("Home", Home);
  f("Inventory", Inventory);
  f("Map", Map);
  f("Shop", Shop);
  f("Mission", Mission);
}

void UISceneLobby::OnCreate() {
  UIObjectEx::AddListener(Home, [this] { OnClickHome(); });
  UIObjectEx::AddListener(Inventory, [this] { OnClickInventory(); });
  UIObjectEx::AddListener(Map, [this] { OnClickMap(); });
  UIObjectEx::AddListener(Shop, [this] { OnClickShop(); });
  UIObjectEx::AddListener(Mission, [this] { OnClickMission(); });
}

void UISceneLobby::Forward(void (ISceneLobby::*open)()) {
  // The null check stands here once for all five buttons. The methods are virtual, so a call
  // through the pointer reaches the implementer's override.
  if (sceneLobby) (sceneLobby.Get()->*open)();
}

void UIPageMap::Describe(engine::Fields& f) { f("Enter", Enter); }

void UIPageMap::OnCreate() {
  UIObjectEx::AddListener(Enter, [this] { OnClickEnterDungeon(); });
}

void UIPageMap::OnClickEnterDungeon() {
  if (listener) listener->EnterDungeon();
}

}  // namespace ui
