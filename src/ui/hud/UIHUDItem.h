#pragma once

#include "ui/widgets/UIIcon.h"

namespace ui {

// The key that the hero holds up on finding it.
class UIHUDItem : public core::UIHUD {
 public:
  engine::Handle<ui::UIIcon> UIIcon;

  UIHUDItem* SetIcon(std::string_view icon);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
