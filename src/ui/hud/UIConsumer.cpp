/*
 * Fills in the counter's icon and its "progress/total" text.
 */
#include "ui/hud/UIConsumer.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"

namespace ui {

const engine::Registered<UIConsumer> registeredConsumer{"UIConsumer"};

void UIConsumer::Describe(engine::Fields& f) {
  f("UIIcon", UIIcon);
  f("text_progress", text_progress);
}

UIConsumer* UIConsumer::SetIcon(std::string_view path) {
  UIIcon->SetIcon(path);
  return this;
}

UIConsumer* UIConsumer::SetTotal(int value) {
  // Only stored, so set it before SetProgress: a total of 5 and then a progress of 2 shows "2/5".
  total = value;
  return this;
}

UIConsumer* UIConsumer::SetProgress(int progress) {
  text_progress->SetText(fmt::format("{}/{}", progress, total));
  return this;
}

}  // namespace ui
