#pragma once

#include "engine/tasks/Tween.h"
#include "framework/ui/UIObject.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {

class UIIcon;

// A striped bar with "progress / max" on it: coins toward a level, videos toward a costume, a day's quests.
class UICostumeGuage : public core::UIObject {
 public:
  engine::Handle<engine::Image> Guage;  // drawn with a fill material
  engine::Handle<engine::Label> text_progress;
  engine::Handle<engine::Label> text_slash;
  engine::Handle<engine::Label> text_max;
  engine::Handle<ui::UIIcon> UIIcon;     // the coin that is paid
  engine::Handle<engine::Node> icon_ad;  // the video mark
  int Max = 0;
  int Progress = 0;
  float Speed = 1;  // of the stripes
  engine::Tween Sequence;

  ui::UIIcon* GetUIIcon() const { return UIIcon; }
  UICostumeGuage* SetSpeed(float speed);

  UICostumeGuage* SetLevelupGuageStyle() { return ShowIcons(true, false); }
  UICostumeGuage* SetADGuageStyle() { return ShowIcons(false, true); }
  UICostumeGuage* SetPlainGuageStyle() { return ShowIcons(false, false); }
  UICostumeGuage* SetMaxStyle();

  UICostumeGuage* SetGuage(int progress, int max);
  // Counts up to `progress` (-1 for Max) in a second of real time. Hiding or setting the gauge ends it without
  // `completed`.
  UICostumeGuage* ChargeAnimation(int progress, engine::Callback<> completed);

  void Describe(engine::Fields& f) override;
  void OnFrame() override;
  void OnDisable() override { StopCharge(); }

 private:
  UICostumeGuage* ShowIcons(bool cost, bool video);
  void StopCharge();
  void ShowMax(bool show);
  int Clamped(int progress) const;
};

}  // namespace ui
