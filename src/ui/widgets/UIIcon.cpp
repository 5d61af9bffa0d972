/*
 * Puts the icon catalogue's sprite for a path on its image and returns the widget, so that calls
 * chain.
 */
#include "ui/widgets/UIIcon.h"

#include "engine/base/Fields.h"
#include "game/services/Icons.h"

namespace ui {

const engine::Registered<UIIcon> registeredIcon{"UIIcon"};

void UIIcon::Describe(engine::Fields& f) { f("image_icon", image_icon); }

UIIcon* UIIcon::SetIcon(std::string_view path) {
  image_icon->Sprite = Icons::Get().GetSprite(path);
  return this;
}

}  // namespace ui
