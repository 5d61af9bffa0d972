#pragma once

#include "framework/DoingObjectEx.h"

class ContentWarapper;

namespace ui {
class UIContentProgress;
class UITimeReduce;
}  // namespace ui

namespace doing {

// A step of the hero's learning cycle: offer, timer, completion, and round again until all is learned.
// The timer is in the saved record, so the cycle outlasts these doings.
class DSkillLearn : public core::DoingObjectEx {
 public:
  static ContentWarapper GetLearningSkillContent();
  // The playing page's learning bar, and the button on it.
  static ui::UIContentProgress* GetProgressBar();
  static ui::UITimeReduce* GetReduceButton();

 protected:
  // Ends this step with the next offer, if there is anything left to learn.
  void OfferNext();
  static void OpenProgressBar();
};

}  // namespace doing
