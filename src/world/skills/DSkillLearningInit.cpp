/*
 * Leaves this state as soon as it starts, and opens the progress bar only for a valid learning
 * content.
 */
#include "world/skills/DSkillLearningInit.h"

#include "world/skills/DSkillLearning.h"

namespace doing {

void DSkillLearningInit::OnInit() {
  if (GetLearningSkillContent().IsInvalid()) return OfferNext();
  OpenProgressBar();
  FinishAndDoing<DSkillLearning>();
}

}  // namespace doing
