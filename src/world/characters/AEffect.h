#pragma once

#include <string_view>

#include "world/characters/AModel.h"

namespace actor {

// A pooled effect. It goes back by itself when its animator reaches "Finished" or its particles have died out.
class AEffect : public AModel {
 public:
  // A clone of that template at that place; null, with an error logged, when there is none.
  static AEffect* Show(std::string_view path, engine::Vec3 position);

  void OnFrame() override;

 protected:
  void OnAwake() override;
};

}  // namespace actor
