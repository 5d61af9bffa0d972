#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades a subtree as one.
class CanvasGroup final : public Component {
 public:
  float Alpha = 1;
  bool Touchable = true;  // When false, touches pass through the subtree. The alpha has no say in that.

  void Describe(Fields& f) override;
};

// Draws a subtree, and lets it be touched, only inside its node's rectangle.
class Clip final : public Component {};

// Puts a node in front of its siblings that have none, or a lower one.
class SiblingOrder final : public Component {
 public:
  int Order = 0;

  void Describe(Fields& f) override;
};

}  // namespace engine
