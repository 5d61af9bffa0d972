#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {
class Fields;
}

// Every icon, by the name that the tables use.
struct Icons {
  static constexpr std::string_view kSetting = "iconCatalogue";
  static const Icons& Get();

  std::vector<engine::Sprite> Container;  // An icon's name is the last name of its path.

  // No sprite for an unknown name.
  engine::Sprite GetSprite(std::string_view path) const;

  void Describe(engine::Fields& f);
};
