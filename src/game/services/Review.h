#pragma once

#include "engine/scene/Component.h"

// Asks for a store review, until one such flow has run to its end.
class Review : public engine::Component {
 public:
  void StartReview();
};
