#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

namespace engine {
class SpriteRenderer;
}

namespace core {

// Tints every sprite that was on its node or its active children when it was created.
class SpriteTintGroup : public engine::Component {
 public:
  void SetColor(engine::Color color);

 private:
  void OnCreate() override;

  std::vector<engine::Handle<engine::SpriteRenderer>> renderers;
};

}  // namespace core
