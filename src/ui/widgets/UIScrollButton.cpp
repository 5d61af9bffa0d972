/*
 * Turns a tap into a short tween of the list's offset by a signed distance, and fades the button
 * on each frame in which the list has no way left to go. The tween ignores the game's time scale,
 * and disabling the button kills it.
 */
#include "ui/widgets/UIScrollButton.h"

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {
namespace {

// An arrow at the end of its list still answers a tap, but fades so that it doesn't promise more.
constexpr float kSpentAlpha = 0.4f;

}  // namespace

const engine::Registered<UIScrollButton> registered{"UIScrollButton"};

void UIScrollButton::Describe(engine::Fields& f) {
  f("View", View);
  f("Distance", Distance);
}

void UIScrollButton::OnCreate() {
  UIObjectEx::AddListener(GetNode()->Get<engine::Button>(), [this] { Scroll(); });
  // OnFrame uses the group without a check, so one must exist from here on.
  if (!GetNode()->Get<engine::CanvasGroup>()) GetNode()->Add<engine::CanvasGroup>();
}

bool UIScrollButton::CanScroll() const {
  if (!View) return false;
  return Distance < 0 ? View->Offset() > 0 : View->Offset() < View->Range();
}

void UIScrollButton::OnFrame() { GetNode()->Get<engine::CanvasGroup>()->Alpha = CanScroll() ? 1 : kSpentAlpha; }

void UIScrollButton::Scroll() {
  // Ending a running scroll first lets quick taps add up: two taps of 100 from 0 aim at 200.
  scroll_.Complete();
  scroll_ = engine::Sequence(this).Unscaled().Append(engine::tween::Value(
      View, [this] { return View->Offset(); }, [this](float offset) { View->ScrollTo(offset); },
      View->Offset() + Distance, 0.25f));
}

}  // namespace ui
