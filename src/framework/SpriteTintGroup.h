#pragma once

#include "engine/render/Tint.h"
#include "engine/scene/Node.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

// Tints every sprite that was on its node or its active children when it was created, so that a figure of many
// sprites, its shadow among them, flashes or fades as one under an animator's Color track.
class SpriteTintGroup : public engine::Tint {
 public:
  void SetColor(engine::Color color) override;

 private:
  void OnCreate() override;

  std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
};

}  // namespace core
