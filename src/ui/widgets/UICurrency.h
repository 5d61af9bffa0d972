#pragma once

#include "engine/tasks/Tween.h"
#include "engine/ui/Label.h"
#include "ui/widgets/UIIcon.h"

namespace ui {

// The counter of one currency.
class UICurrency : public core::UIHUD {
 public:
  engine::Handle<ui::UIIcon> UIIcon;
  engine::Handle<engine::Label> text_current;
  engine::Handle<engine::Image> BG;  // Turns red at the cap.
  engine::Handle<engine::Node> Ani;  // The part that slides in.
  engine::Vec3 iconInitScale{1};
  engine::Tween Sequence;
  int Curreny = 0;
  int MaxCurreny = 0;

  UICurrency* SetIcon(std::string_view path);
  UICurrency* SetCurrency(int curreny, bool hideZero = false);
  // Punches the icon.
  void ConsumAni();
  // Slides in from the right after `wait` seconds.
  void AppearAni(float wait);

  engine::Node* IconPrefab() const { return UIIcon->GetNode(); }

  void Describe(engine::Fields& f) override;
  void OnCreate() override;

 private:
  engine::Vec3 aniHome_;
  engine::Tween slide_;
};

}  // namespace ui
