/*
 * Keeps one pin on a widget, so that pinning it again only changes the anchor; without an anchor
 * it is not moved.
 */
#include "world/stage/triggers/UIPin.h"

#include "world/characters/APoint.h"

namespace actor {

void UIPin::Pin(const engine::Component& widget, AUINode* anchor) {
  UIPin* pin = widget.GetNode()->Get<UIPin>();
  if (!pin) pin = widget.GetNode()->Add<UIPin>();
  pin->anchor_ = anchor;
}

void UIPin::Arrange() {
  if (anchor_) GetNode()->SetPosition({anchor_->GetScreenPosition(), 0});
}

}  // namespace actor
