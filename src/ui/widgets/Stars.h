#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Node.h"

namespace ui {

using StarRow = std::vector<engine::Handle<engine::Node>>;

// Shows as many stars as the grade, from the first.
inline void ShowStars(const StarRow& stars, int grade) {
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(std::cmp_less(i, grade));
}

}  // namespace ui
