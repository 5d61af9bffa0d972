/*
 * Declares a world counter whose setters chain, with the total kept between updates of the
 * progress.
 */
#pragma once

#include "engine/ui/Label.h"
#include "framework/ui/UIGame.h"
#include "ui/widgets/UIIcon.h"

namespace ui {

// The counter over a deposit point.
class UIConsumer : public core::UIGame {
 public:
  // The member has the same name as its type, so the type needs its namespace here.
  engine::Handle<ui::UIIcon> UIIcon;
  engine::Handle<engine::Label> text_progress;
  int total = 0;

  UIConsumer* SetIcon(std::string_view path);
  UIConsumer* SetTotal(int value);
  UIConsumer* SetProgress(int progress);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
