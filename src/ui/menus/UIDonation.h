#pragma once

#include <string>

#include "engine/ui/Label.h"
#include "ui/menus/UIMenuButton.h"
#include "ui/widgets/UIIcon.h"

namespace ui {

// Gathers coins as real time passes, and pays them after a video.
class UIDonation : public UIMenuButton {
 public:
  engine::Handle<engine::Label> text_gold;
  engine::Handle<UIIcon> icon;
  float CheckTime = 0;           // When it opened.
  int Split = 32;                // The pickups that the coins are spread over.
  float DonationStageBonus = 1;  // Seconds for each coin.
  int MaxDonoation = 100;
  engine::Tween seq;

  int Gold() const;
  bool IsMax() const { return Gold() >= MaxDonoation; }
  std::string GoldToString() const;

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnOpen() override;
  void OnClose() override;
  void OnFrame() override;
  void OnDisable() override { seq.Kill(); }

 private:
  void Donate();
  void Straighten();
  void Spin();
};

}  // namespace ui
