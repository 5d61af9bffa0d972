#pragma once

#include <vector>

#include "framework/pools/NodeFactory.h"
#include "ui/popups/UIPopupWithPreview.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace ui {

class UIQuest;

// The quests of one day, and the costume that collecting all of them wins.
class UIPopupBeginnerQuest : public UIPopupWithPreview {
 public:
  engine::Handle<UIQuest> Prefab;                      // cloned for each quest
  engine::Handle<engine::Node> quest_root;             // lays the clones out
  engine::Handle<engine::Node> Acquired;               // shown once the day is complete
  std::vector<engine::Handle<engine::Toggle>> Tabs;    // one for each day
  std::vector<engine::Handle<engine::Node>> TabLocks;  // likewise; shown until the day has come
  std::vector<engine::Handle<UIQuest>> UIQuests;
  core::NodeFactory Factory;

  void SelectDay(int day);
  void SetUp();
  // With `isCharge` the gauge counts up to a reward that has just been collected.
  void UpdateProgress(bool isCharge);
  void UpdateTab();
  void RestoreUIQuest();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  // True when the day's costume is won by this call.
  bool CollectCostume();
  void ShowDayComplete(bool celebrate);

  int _day = 0;
};

}  // namespace ui
