#pragma once

#include "world/skills/DSkillLearn.h"

namespace doing {

// The way into the learning cycle, whenever the hero starts to play: on to the running timer, or to an offer.
class DSkillLearningInit : public DSkillLearn {
 protected:
  void OnInit() override;
};

}  // namespace doing
