#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

// Colours a set of renderers as one. An animator's Color track goes to it on a node that has no renderer of its own.
class Tint : public Component {
 public:
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
