#include "ui/widgets/UISpeechBubble.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tables/localisation/UILocalize.h"
#include "world/characters/APoint.h"

namespace ui {
namespace {

const engine::Registered<UISpeechBubble> registered{"UISpeechBubble"};

// A bubble whose animation was cut off is released this long after it should have closed.
constexpr float kSafetySeconds = 10;
constexpr float kScreenMargin = 8;
// The tail stays this far inside the balloon's ends.
constexpr float kTailRoom = 38;
// Between the lines of one speaker, which leaves the tip of an earlier line's tail in sight.
constexpr float kLineGap = 4;

}  // namespace

void UISpeechBubble::Describe(engine::Fields& f) {
  f("Text", Text);
  f("Balloon", Balloon);
  f("Duration", Duration);
  f("TopInset", TopInset);
}

UISpeechBubble* UISpeechBubble::SetText(std::string_view key) {
  UILocalizeEx::Localize(Text, key);
  ResetWait();
  return this;
}

UISpeechBubble* UISpeechBubble::SetDuration(float duration) {
  Duration = duration;
  ResetWait();
  return this;
}

void UISpeechBubble::ResetWait() { CloseSec = engine::Time::Real() + Duration; }

UISpeechBubble* UISpeechBubble::SetUINode(actor::AUINode* node) {
  if (!node) return this;
  Node = node;
  bound_ = true;
  Follow();
  return this;
}

UISpeechBubble* UISpeechBubble::Animation(engine::Callback<> completed) {
  IsClose = true;
  OnClosed = std::move(completed);
  SequenceOpen.Kill();
  SequenceClose.Kill();  // Or the last line's closing would take this one with it.
  Follow();
  GetNode()->SetLocalScale({1, 0, 1});
  if (auto* order = GetNode()->Get<engine::SiblingOrder>()) order->Order = ORDER++;
  SequenceOpen = engine::Sequence(this)
                     .Unscaled()
                     .Append(engine::tween::ScaleY(GetNode(), 1, 0.1f))
                     .Append(engine::tween::PunchScale(GetNode(), {0, 0.1f, 0}, 0.5f, 10, 1))
                     .OnComplete([this] { IsClose = false; });
  return this;
}

void UISpeechBubble::OnFrame() {
  const float now = engine::Time::Real();
  if (AutoRelease() && now >= CloseSec + kSafetySeconds) return Finish();
  if (IsClose || now < CloseSec) return;
  IsClose = true;
  SequenceClose = engine::Sequence(this)
                      .Unscaled()
                      .Append(engine::tween::ScaleY(GetNode(), 0, 0.15f).With(engine::Ease::Linear))
                      .OnComplete([this] { Finish(); });
}

void UISpeechBubble::Finish() {
  const engine::Lease<UISpeechBubble> self = this;
  OnClosed.CallOnce();
  if (!self || !AutoRelease()) return;
  RestoreSelf();
  ResetWait();
}

void UISpeechBubble::OnDisable() {
  SequenceOpen.Kill();
  SequenceClose.Kill();
  OnClosed = nullptr;
  IsClose = true;
}

void UISpeechBubble::Follow() {
  if (Node) GetNode()->SetPosition({Node->GetScreenPosition(), 0});
}

// A later line of the same speaker is in front, at the speaker's head. An earlier one that is still up stands above
// it, so that the player reads both whole rather than the ends of a longer line peeking out behind a shorter one. It
// rises as the later line unfolds and comes down as that one folds shut.
float UISpeechBubble::RoomForLaterLines() const {
  const auto* order = GetNode()->Get<engine::SiblingOrder>();
  if (!order || !GetNode()->Parent()) return 0;
  float room = 0;
  GetNode()->Parent()->ForEachInChildren<UISpeechBubble>(engine::Inactive::Skip, [&](const UISpeechBubble& later) {
    const auto* laterOrder = later.GetNode()->Get<engine::SiblingOrder>();
    if (later.Node != Node || !later.Balloon || !laterOrder || laterOrder->Order <= order->Order) return;
    room += later.GetNode()->LocalScale().y * (engine::Rect::Of(later.Balloon).Size().y + kLineGap);
  });
  return room;
}

// The balloon gives way to the screen's edges only as far as it still hangs on its speaker: one who is out of sight
// takes the bubble along. A speaker hidden under the bars, such as a tall boss's head, still gets a line below them.
void UISpeechBubble::Arrange() {
  Follow();
  if (!Balloon) return;
  const engine::Box box = engine::Rect::Of(Balloon);
  engine::Vec3 at = GetNode()->Position();
  if (Node) {
    at.y += RoomForLaterLines();
    const float top = engine::kCanvasHeight - std::max(kScreenMargin, TopInset);
    const float above = at.y + Balloon->LocalPosition().y + box.Max.y - top;
    at.y -= std::clamp(above, 0.0f, box.Size().y + TopInset);
    GetNode()->SetPosition(at);
  }
  const float shift = std::max(kScreenMargin - (at.x + box.Min.x), 0.0f) -
                      std::max(at.x + box.Max.x - (engine::kCanvasWidth - kScreenMargin), 0.0f);
  const float most = std::max(box.Size().x / 2 - kTailRoom, 0.0f);
  Balloon->SetLocalPosition({std::clamp(shift, -most, most), Balloon->LocalPosition().y, 0});
}

}  // namespace ui
