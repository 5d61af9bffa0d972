/*
 * Small HUD parts that other code drives through setters, which return the object so that calls
 * can be chained. Parts are either authored fields or found below the node on creation.
 */
#include "ui/hud/SpareHud.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"
#include "framework/Math.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UIBoss> registeredBoss{"UIBoss"};
const engine::Registered<UIExp> registeredExp{"UIExp"};
const engine::Registered<UIFever> registeredFever{"UIFever"};
const engine::Registered<UITimer> registeredTimer{"UITimer"};

void UIBoss::OnCreate() { animation_ = GetNode()->GetInChildren<engine::Animator>(); }

void UIBoss::OnOpen() {
  UIObject::OnOpen();
  if (animation_) animation_->Rebind();
}

void UIExp::Describe(engine::Fields& f) {
  f("slider_exp", slider_exp);
  f("text_level", text_level);
  f("text_exp", text_exp);
}

UIExp* UIExp::SetLevel(int lv) {
  text_level->SetText(fmt::format("Lv.{}", lv));
  return this;
}

UIExp* UIExp::SetExp(int cur, int max) {
  // Clamped first, so that slider and text agree: 120 of 100 shows a full bar and "100/100".
  cur = core::Math::Clamp(cur, 0, max);
  slider_exp->SetValue(CalcSliderValue(cur, max));
  text_exp->SetText(fmt::format("{}/{}", cur, max));
  return this;
}

float UIExp::CalcSliderValue(int value, int max) {
  return core::Math::Clamp(core::Math::Ratio(value, max), 0.0f, 1.0f);
}

void UIFever::OnCreate() {
  StartFeverButton = GetNode()->GetInChildren<engine::Button>();
  // Stays hidden until other code activates it.
  StartFeverButton->GetNode()->SetActive(false);
  // The callback is read at the click, not here, so it may be assigned after creation.
  UIObjectEx::AddListener(StartFeverButton, [this] { OnClickStartFever(); });
}

void UITimer::Describe(engine::Fields& f) { f("text_time", text_time); }

UITimer* UITimer::SetTime(int time) {
  // Stores the new time and compares it with the old, so the text is formatted only when the
  // second changes. The sign is dropped: 75 and -75 both show "01:15".
  if (std::exchange(cashTime, time) != time)
    text_time->SetText(fmt::format("{:02}:{:02}", std::abs(time / 60 % 60), std::abs(time % 60)));
  return this;
}

}  // namespace ui
