/*
 * Runs a button that is closed on creation, shows a caption with the remaining uses, and punches
 * its scale every five seconds while enabled.
 */
#include "ui/widgets/UITimeReduce.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"
#include "tables/localisation/UILocalize.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UITimeReduce> registeredTimeReduce{"UITimeReduce"};

void UITimeReduce::Describe(engine::Fields& f) {
  f("text", text);
  f("text_amount", text_amount);
}

void UITimeReduce::OnCreate() {
  // The lambda reads OnClick at the time of the tap, so the handler can be set or replaced later.
  UIObjectEx::AddListener(GetNode()->Get<engine::Button>(), [this] { OnClick(); });
  Close();
}

void UITimeReduce::OnOpen() {
  UIObject::OnOpen();
  if (IsLive()) OnEnable();
}

// Also when the bar round it comes back, so that the button goes on asking for attention.
void UITimeReduce::OnEnable() {
  seq.Kill();
  // A punch that was cut short leaves the node off its size, and the next would start from there.
  GetNode()->SetLocalScale(engine::Vec3(1));
  seq = engine::Sequence(this)
            .AppendInterval(5)
            .Append(engine::tween::PunchScale(GetNode(), {0.1f, 0.1f, 0}, 0.1f, 1, 1))
            .Loops();
}

UITimeReduce* UITimeReduce::SetStyle(std::string_view caption) {
  UILocalizeEx::Localize(text, caption);
  return this;
}

UITimeReduce* UITimeReduce::SetAmount(int amount, int max) {
  // Zero hides the counter, which is how SetImmediatelyStyle goes without one.
  text_amount->GetNode()->SetActive(amount > 0);
  text_amount->SetText(fmt::format("({}/{})", amount, max));
  return this;
}

}  // namespace ui
