/*
 * Shows a loading percentage as a heading, a slider and a text, all from one call.
 */
#include "ui/hud/UIPageLoad.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"

namespace ui {

const engine::Registered<UIPageLoad> registeredPageLoad{"UIPageLoad"};

void UIPageLoad::Describe(engine::Fields& f) {
  f("text_desc", text_desc);
  f("slider_percent", slider_percent);
  f("text_percent", text_percent);
}

void UIPageLoad::SetLoadPercent(int percent, std::string_view message) {
  text_desc->SetText(percent < 100 ? "Loading..." : "Completed");
  // The slider takes a fraction, so 45 becomes 0.45, while the text keeps the whole number.
  slider_percent->SetValue(static_cast<float>(percent) / 100);
  text_percent->SetText(fmt::format("{} {}%", message, percent));
}

}  // namespace ui
