/*
 * Shows a reward option in one of three styles and reports a tap on its button through OnSelect.
 * The attention animation is held in seq, so that restarting it, returning to the normal style or
 * disabling the widget can end it and reset the scale.
 */
#include "ui/popups/UISelectReward.h"

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UISelectReward> registered{"UISelectReward"};

void UISelectReward::Describe(engine::Fields& f) {
  f("UIItem", UIItem);
  f("AdStyle", AdStyle);
  f("NormalStyle", NormalStyle);
  f("DonationStyle", DonationStyle);
}

void UISelectReward::OnCreate() {
  SetNormalStyle();
  // An option whose node has no button is accepted and gets no listener.
  if (auto* button = GetNode()->Get<engine::Button>()) UIObjectEx::AddListener(button, [this] { OnClick(); });
}

UISelectReward* UISelectReward::SetNormalStyle() {
  StopAnimation();
  return ShowOnly(NormalStyle);
}

UISelectReward* UISelectReward::ClickMeAnimation() {
  StopAnimation();
  // Unscaled time keeps the twitch going while the game is paused. A round is a 1.5 second rest
  // and a punch of 0.1 seconds.
  seq = engine::Sequence(this)
            .Unscaled()
            .Delay(0.5f)
            .AppendInterval(1.5f)
            .Append(engine::tween::PunchScale(GetNode(), {0.1f, 0.1f, 0}, 0.1f, 1))
            .Loops();
  return this;
}

UISelectReward* UISelectReward::ShowOnly(const engine::Node* shown) {
  for (engine::Node* style : {AdStyle, NormalStyle, DonationStyle}) style->SetActive(style == shown);
  return this;
}

void UISelectReward::StopAnimation() {
  seq.Kill();
  GetNode()->SetLocalScale(engine::Vec3(1));  // it may have been stopped in mid-punch
}

}  // namespace ui
