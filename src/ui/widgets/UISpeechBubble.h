#pragma once

#include <algorithm>

#include "engine/tasks/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "framework/ui/UIGame.h"

namespace actor {
class AUINode;
}

namespace ui {

// One line over a character's head. It keeps real time, so it opens and closes while the game is paused too. A
// UISpeechLayout over it keeps it over its speaker.
class UISpeechBubble : public core::UIGame {
 public:
  static inline int ORDER = 0;  // The newest bubble is in front.

  engine::Handle<engine::Label> Text;
  engine::Handle<engine::Node> Balloon;  // The box round the text, which is moved to keep it on the screen.
  engine::Lease<actor::AUINode> Node;    // What it follows.
  float Duration = 0;                    // Seconds that the line stays up.
  float TopInset = 0;                    // The screen's top this deep is the bars', where a line would be hidden.
  float CloseSec = 0;
  bool IsClose = true;  // False only while it stands open.
  engine::Tween SequenceOpen;
  engine::Tween SequenceClose;
  engine::Callback<> OnClosed;

  UISpeechBubble* SetText(std::string_view key);
  UISpeechBubble* SetDuration(float duration);
  void ResetWait();
  // A null node leaves things as they are.
  UISpeechBubble* SetUINode(actor::AUINode* node);
  // A bubble that has been given a node goes back to its pool when it has closed, even if that node has gone.
  bool AutoRelease() const { return bound_; }
  // Opens it; `completed` is called when it has closed again.
  UISpeechBubble* Animation(engine::Callback<> completed);
  // Folds it shut now, even before its time is up or while it is still opening. Unlike Close(), which hides it at once,
  // this lets it close as it would have on time, callback and all.
  void Fold();

  int Order() const;
  // Puts it over its speaker, inside the screen, as if it were the only line up; where it last stood there once the
  // speaker has gone.
  void StandOverSpeaker();
  // How far it can rise from where it stands before the bars hide it.
  float Headroom() const;
  // How high its speaker's head stands on the screen, or last stood, whether or not the line hangs there.
  float SpeakerHeight() const { return head_; }
  // How far it can sink from where it stands and still hang over its speaker: as low as the speaker's feet.
  float Footroom() const { return std::max(stand_.y - ground_, 0.0f); }
  // The tallest balloon that stands whole below the bars over a speaker whose anchor is this high on the canvas.
  float TallestBalloonOver(float anchorHeight) const;
  void Rise(float height);
  // Where they are on the canvas now.
  engine::Box BalloonBox() const { return engine::Rect::OnCanvas(*Balloon); }
  engine::Box TextBox() const { return engine::Rect::OnCanvas(*Text->GetNode()); }

  void Describe(engine::Fields& f) override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void Follow();
  float ScreenTop() const;
  void Finish();

  engine::Vec3 stand_{0};
  float head_ = 0;
  float ground_ = 0;  // the height of its speaker's feet
  bool bound_ = false;
};

}  // namespace ui
