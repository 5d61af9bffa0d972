#pragma once

#include <string_view>

#include "framework/ui/UIObject.h"

namespace actor {
class AModel;
}  // namespace actor

namespace ui {

// Stands a character's model in the UI. Its node's scale turns world units into the canvas's.
class UICharacter : public core::UIObject {
 public:
  engine::Lease<actor::AModel> Model;

  // Replaces the model. `completed` gets false and null when there is none at that path.
  void LoadCharacter(std::string_view path, const engine::Callback<bool, actor::AModel*>& completed);
  void Clear();
};

}  // namespace ui
