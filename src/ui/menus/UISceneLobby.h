/*
 * Parts the lobby's screens, which take the clicks, from the interfaces that carry them out.
 * UISceneLobby turns each of its buttons into one ISceneLobby call, and UIPageMap turns its own
 * into EnterDungeon. The receivers have to be set from outside before a click has an effect.
 */
#pragma once

#include "engine/ui/Button.h"
#include "framework/ui/UIObject.h"

// The screens of a lobby, which the game's own flow goes past. Every button here is optional.
namespace ui {

class ISceneLobby : public engine::Object {
 public:
  virtual void OpenPageHome() = 0;
  virtual void OpenPageInventory() = 0;
  virtual void OpenPageMap() = 0;
  virtual void OpenPageShop() = 0;
  virtual void OpenPageMission() = 0;
};

class UISceneLobby : public core::UIScene {
 public:
  engine::Handle<ISceneLobby> sceneLobby;
  engine::Handle<engine::Button> Home, Inventory, Map, Shop, Mission;

  void OnClickHome() { Forward(&ISceneLobby::OpenPageHome); }
  void OnClickInventory() { Forward(&ISceneLobby::OpenPageInventory); }
  void OnClickMap() { Forward(&ISceneLobby::OpenPageMap); }
  void OnClickShop() { Forward(&ISceneLobby::OpenPageShop); }
  void OnClickMission() { Forward(&ISceneLobby::OpenPageMission); }

  void Describe(engine::Fields& f) override;
  void OnCreate() override;

 private:
  // A further page needs a method in ISceneLobby, a button with its field and listener, and a
  // one-line OnClick that passes the method here.
  void Forward(void (ISceneLobby::*open)());
};

class IPageMap : public engine::Object {
 public:
  virtual void EnterDungeon() = 0;
};

class UIPageMap : public core::UIPage {
 public:
  engine::Handle<IPageMap> listener;
  engine::Handle<engine::Button> Enter;

  void OnClickEnterDungeon();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
};

// Empty, but separate types, so that each page can be registered under its own name.
class UIPageHome : public core::UIPage {};
class UIPageInventory : public core::UIPage {};
class UIPageMission : public core::UIPage {};
class UIPageShop : public core::UIPage {};

}  // namespace ui
