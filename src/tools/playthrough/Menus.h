#pragma once

#include "tools/driver/Driver.h"
#include "tools/driver/Thumb.h"
#include "ui/menus/UIToggleMenu.h"

namespace playthrough {

// What the player leaves undone, to see how far the game lets them get.
struct Neglect {
  bool Levels = false;
  bool LearningCuts = false;
};

// The bot's taps on the playing screen and in the tabs. It goes by what a player sees: buttons, badges and guides.
class Menus {
 public:
  Menus(driver::Driver& driver, driver::Thumb& thumb, Neglect neglect)
      : driver_(driver), thumb_(thumb), neglect_(neglect) {}

  // Does one thing that is waiting to be done, if any. A popup that it opens is left for the caller to close.
  void Glance();

 private:
  bool TakeFreeReward();
  bool CutLearningTime();
  bool LevelUp();
  bool CollectQuests();
  bool FollowGuide();
  bool LookAround();

  bool Tap(const engine::Component* control);
  bool OpenTab(ui::UIToggleMenu::Type type);
  void Wait(float seconds);

  driver::Driver& driver_;
  driver::Thumb& thumb_;
  Neglect neglect_;
  bool sawSkillBook_ = false;
  bool sawSettings_ = false;
};

}  // namespace playthrough
