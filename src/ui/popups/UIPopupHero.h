#pragma once

#include "ui/popups/UIPopupWithPreview.h"
#include "ui/widgets/IconFlight.h"

namespace engine {
class Label;
}  // namespace engine

namespace ui {

class UIIcon;
class UISkill;
class UIStatBox;

// The hero's stats, and the gauge into which coins are paid, a little at a time if need be, for the next level.
class UIPopupHero : public UIPopupWithPreview {
 public:
  engine::Handle<engine::Button> button_levelup;
  engine::Handle<engine::Label> text_level;
  engine::Handle<engine::Label> text_name;  // this and the next are the costume's
  engine::Handle<engine::Label> text_desc;
  engine::Handle<UISkill> FeverSkill;
  engine::Handle<ui::UIStatBox> UIStatBox;
  engine::Handle<UIIcon> GoldIcon;  // the coin to pay; its clones fly into the gauge
  int CostumeId = 0;

  void UpdateStat();
  void SetActiveButton(bool active);
  void Conraturation() override;
  void ConsumAnimation(int count, engine::Callback<> complted);

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void Pay();
  void RaiseLevel();
  void ShowPayment(int paid, bool levelRose);
  void UpdatePrice(int level);

  IconFlight coins_;
};

}  // namespace ui
