#pragma once

#include <string>

#include "world/characters/APoint.h"

namespace ui {
class UIHUDItem;
}

namespace actor {

// Holds the icon of a key that was just found over the hero.
class AGetKey final : public core::ActorObject {
 public:
  engine::Handle<AUINode> UINode;  // where the icon sits
  engine::Handle<ui::UIHUDItem> UIHUDItem;

  void Open(const std::string& icon);
  void Close();

  void Describe(engine::Fields& f) override;
  void OnFrame() override;
};

}  // namespace actor
