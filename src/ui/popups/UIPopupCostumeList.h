#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/tasks/Task.h"
#include "ui/popups/UIPopupWithPreview.h"
#include "ui/widgets/IconFlight.h"

namespace engine {
class Image;
class Label;
class SnapList;
}  // namespace engine

namespace ui {

class UICostume;
class UISkill;
class UIStatGraph;

// The wardrobe: wear a costume that is owned, or watch videos toward one that is not.
class UIPopupCostumeList : public UIPopupWithPreview {
 public:
  engine::Handle<UICostume> Prefab;  // cloned into the list for each costume
  engine::Handle<engine::SnapList> List;
  engine::Handle<engine::Button> button_previous;  // this and the next step through the list
  engine::Handle<engine::Button> button_next;
  engine::Handle<engine::Button> button_equip;
  engine::Handle<engine::Node> go_equiped;   // in the button's place for the costume that is worn
  engine::Handle<engine::Label> text_level;  // the hero's
  engine::Handle<engine::Button> button_buy_ad;
  engine::Handle<engine::Label> text_ad;                // its caption, or the wait until the next video
  engine::Handle<engine::Button> button_beginnerQuest;  // for a costume that is a quest's prize
  engine::Handle<engine::Label> text_name;
  engine::Handle<engine::Label> text_desc;
  engine::Handle<UISkill> FeverSkill;
  engine::Handle<ui::UIStatGraph> UIStatGraph;
  engine::Handle<engine::Image> ADIcon;  // its clones fly into the gauge
  engine::Handle<engine::Node> OR;       // kept hidden
  std::vector<engine::Handle<UICostume>> UICostumes;
  int SelectCostume = 0;
  int SelectIndex = -1;
  bool IsWait = false;  // a video or its reward is being shown

  void OnSelect(int index);
  void Equip();
  void SetActiveButton(bool active);
  void Conraturation() override;
  UIPopupCostumeList* SetName(std::string_view name);
  UIPopupCostumeList* SetDesc(std::string_view desc);
  void AdConsumAnimation(int count, engine::Callback<> complted);

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnFrame() override;

 private:
  void BuildPanels();
  void BindButtons();
  engine::Task OnPanelCentered(int index);
  int OpeningIndex() const;
  void MarkWorn();
  void ShowStats();
  void ShowWayToOwn();

  void Donate();
  void OnDonated();
  void WearPrize();

  IconFlight videos_;
  bool prizeWaits_ = false;  // the selected costume has just been won, and is put on after the gauge has filled
  static constexpr int kNoWait = -1;
  std::optional<int> shownWait_;  // the seconds that text_ad shows
};

}  // namespace ui
