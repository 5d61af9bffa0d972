/*
 * Shows the remaining time as a bar and a text, and plays the ending when it is told to; the
 * caller works out both values.
 */
#include "ui/widgets/UIContentProgress.h"

#include "engine/base/Fields.h"
#include "ui/widgets/Util.h"

namespace ui {

const engine::Registered<UIContentProgress> registeredContentProgress{"UIContentProgress"};

void UIContentProgress::Describe(engine::Fields& f) {
  f("slider_progress", slider_progress);
  f("text_remaintime", text_remaintime);
  f("UITimeReduce", UITimeReduce);
  f("Animator", Animator);
}

// `rate` goes to the slider as given, while zero or negative seconds read as "Completed".
UIContentProgress* UIContentProgress::SetProgress(int remainSec, float rate) {
  slider_progress->SetValue(rate);
  text_remaintime->SetText(remainSec <= 0 ? "Completed" : Util::SecToString(remainSec));
  return this;
}

void UIContentProgress::CompletedAnimation(engine::Callback<> completed) {
  Animator->SetTrigger("Complete");
  // The callback waits for this interval and not for the animation's own end.
  engine::Sequence(this).AppendInterval(2).OnComplete(std::move(completed));
}

}  // namespace ui
