#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Painter;

// Draws its own subtree over the world, in canvas units. An override of OnEnable or OnDisable must call this one.
class Overlay : public Component {
 public:
  int Order = 0;  // Higher is drawn later.

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  virtual void Draw(Painter& painter) = 0;

  // Every live overlay, by order and then as they were enabled.
  static void DrawAll(Painter& painter);
};

}  // namespace engine
