#pragma once

#include <string_view>

#include "framework/ui/UIObject.h"
#include "tables/rows/ProgressRows.h"
#include "ui/widgets/IconFlight.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace ui {

class UIIcon;

// One quest of the quest popup.
class UIQuest : public core::UIObject {
 public:
  engine::Handle<engine::Label> text_title;
  engine::Handle<engine::Label> text_progress;
  engine::Handle<UIIcon> icon_reward;  // its clones fly to the coin bar
  engine::Handle<engine::Label> txt_reward_amount;
  engine::Handle<engine::Button> btn_reward;  // shown while the reward waits
  engine::Handle<engine::Node> go_completed;  // shown once it is paid
  table::RowBeginnerQuest Row;

  void SetUp(const table::RowBeginnerQuest& row);
  UIQuest* SetTitle(std::string_view title);
  UIQuest* SetProgress(int progress, int maxProgress);
  UIQuest* SetCompletedStyle() { return SetStyle(true, false); }
  UIQuest* SetClearStyle() { return SetStyle(false, true); }
  UIQuest* SetDefaultStyle() { return SetStyle(false, false); }
  void Reward();
  void ConsumAnimation(int count, engine::Callback<> complted);

  void Describe(engine::Fields& f) override;
  void OnCreate() override;

 private:
  UIQuest* SetStyle(bool completed, bool collectable);

  IconFlight coins_;
};

}  // namespace ui
