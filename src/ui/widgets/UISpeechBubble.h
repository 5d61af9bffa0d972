#pragma once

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
  // Folds it shut now, even before its time is up or while it is still opening.
  void Close();

  int Order() const;
  // Puts it over its speaker, inside the screen, as if it were the only line up; where it last stood there once the
  // speaker has gone.
  void StandOverSpeaker();
  // From its tail's tip to the top of its text, once it is open.
  float TextHeight() const;
  // How far it can rise from where it stands before the bars hide it.
  float Headroom() const;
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
  bool bound_ = false;
};

}  // namespace ui
