/*
 * Fills in the icon and count of either side of a trade. The sign itself only holds its two
 * authored sides; callers fetch one and chain the setters on it.
 */
#include "ui/hud/UIExchange.h"

#include "engine/base/Fields.h"

namespace ui {

const engine::Registered<UIExchangeIcon> registeredExchangeIcon{"UIExchangeIcon"};
const engine::Registered<UIExchange> registeredExchange{"UIExchange"};

void UIExchangeIcon::Describe(engine::Fields& f) {
  f("UIIcon", UIIcon);
  f("text_count", text_count);
}

UIExchangeIcon* UIExchangeIcon::SetIcon(std::string_view path) {
  UIIcon->SetIcon(path);
  return this;
}

UIExchangeIcon* UIExchangeIcon::SetCount(int count) {
  // The bare number, without a sign or a total.
  text_count->SetText(std::to_string(count));
  return this;
}

void UIExchange::Describe(engine::Fields& f) {
  f("Input", Input);
  f("Output", Output);
}

}  // namespace ui
