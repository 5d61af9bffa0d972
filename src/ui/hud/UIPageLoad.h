#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ui/UIObject.h"

namespace ui {

// A plain loading page, for a scene without the title's overlay.
class UIPageLoad : public core::UIPage {
 public:
  engine::Handle<engine::Label> text_desc;
  engine::Handle<engine::Slider> slider_percent;
  engine::Handle<engine::Label> text_percent;

  void SetLoadPercent(int percent, std::string_view message);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
