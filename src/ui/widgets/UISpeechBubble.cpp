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

void UISpeechBubble::Fold() {
  if (SequenceClose.IsActive()) return;
  IsClose = true;
  SequenceOpen.Kill();
  SequenceClose = engine::Sequence(this)
                      .Unscaled()
                      .Append(engine::tween::ScaleY(GetNode(), 0, 0.15f).With(engine::Ease::Linear))
                      .OnComplete([this] { Finish(); });
}

void UISpeechBubble::OnFrame() {
  const float now = engine::Time::Real();
  if (AutoRelease() && now >= CloseSec + kSafetySeconds) return Finish();
  if (!IsClose && now >= CloseSec) Fold();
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

int UISpeechBubble::Order() const {
  const auto* order = GetNode()->Get<engine::SiblingOrder>();
  return order ? order->Order : 0;
}

void UISpeechBubble::Follow() {
  if (!Node) return;
  stand_ = {Node->GetScreenPosition(), 0};
  head_ = stand_.y;
  GetNode()->SetPosition(stand_);
}

// While any of its speaker is in sight, from its feet up to where the line hangs, the whole line stands below the bars
// and inside the screen's sides, even over a tall boss whose head is above the screen. A speaker who walks out of sight
// over the top takes the line along, its balloon's top no lower than the speaker's feet, so that it leaves smoothly.
void UISpeechBubble::StandOverSpeaker() {
  if (Node && Balloon) {
    Follow();
    const engine::Box box = engine::Rect::Of(Balloon);
    const float tall = Balloon->LocalPosition().y + box.Max.y;  // from the tail's tip to the balloon's top
    ground_ = std::min(Node->GetGroundScreenPosition().y, stand_.y);
    const float speaker = stand_.y - ground_;
    const float above = stand_.y + tall - ScreenTop();
    stand_.y -= std::clamp(above, 0.0f, std::max(tall + speaker, box.Size().y + TopInset));
    const float shift = std::max(kScreenMargin - (stand_.x + box.Min.x), 0.0f) -
                        std::max(stand_.x + box.Max.x - (engine::kCanvasWidth - kScreenMargin), 0.0f);
    // Past the screen's side the balloon goes along with its speaker, its end a margin from the tail.
    const float most = box.Size().x / 2 + kScreenMargin;
    Balloon->SetLocalPosition({std::clamp(shift, -most, most), Balloon->LocalPosition().y, 0});
  } else {
    ground_ = stand_.y;
  }
  GetNode()->SetPosition(stand_);
}

float UISpeechBubble::Headroom() const { return std::max(ScreenTop() - BalloonBox().Max.y, 0.0f); }

float UISpeechBubble::TallestBalloonOver(float anchorHeight) const {
  return ScreenTop() - anchorHeight - Balloon->LocalPosition().y;
}

void UISpeechBubble::Rise(float height) { GetNode()->SetPosition(GetNode()->Position() + engine::Vec3(0, height, 0)); }

float UISpeechBubble::ScreenTop() const { return engine::kCanvasHeight - std::max(kScreenMargin, TopInset); }

}  // namespace ui
