#pragma once

#include <string_view>

#include "engine/ui/Image.h"
#include "framework/ui/UIObject.h"

namespace ui {

// Shows a sprite of the icon catalogue.
class UIIcon : public core::UIObject {
 public:
  engine::Handle<engine::Image> image_icon;  // In "Fit" mode, so that an unknown name shows nothing.

  UIIcon* SetIcon(std::string_view path);

  void Describe(engine::Fields& f) override;
};

}  // namespace ui
