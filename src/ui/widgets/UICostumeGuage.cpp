/*
 * Draws progress toward a maximum as a fill share and a text, either at once or as a counted
 * charge. SetGuage stores the values and shows them; ChargeAnimation runs from the stored Progress
 * to a target and ends by calling SetGuage. Whatever sets the gauge calls StopCharge first, so
 * that a running sequence can't write over the new state.
 */
#include "ui/widgets/UICostumeGuage.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/Math.h"
#include "ui/widgets/UIIcon.h"
#include "ui/widgets/Util.h"

namespace ui {

using core::Math;

const engine::Registered<UICostumeGuage> registered{"UICostumeGuage"};

void UICostumeGuage::Describe(engine::Fields& f) {
  f("Guage", Guage);
  f("text_progress", text_progress);
  f("text_slash", text_slash);
  f("text_max", text_max);
  f("UIIcon", UIIcon);
  f("icon_ad", icon_ad);
  f("Speed", Speed);
}

void UICostumeGuage::OnFrame() {
  // Driven by real time, so the stripes keep moving while the game is paused.
  if (Guage) Guage->Material.UnscaledTime = engine::Time::Real() * Speed;
}

UICostumeGuage* UICostumeGuage::SetSpeed(float speed) {
  Speed = speed;
  return this;
}

// Changes only what is shown: Progress and Max keep their values.
UICostumeGuage* UICostumeGuage::SetMaxStyle() {
  StopCharge();
  text_progress->SetText("Max");
  ShowMax(false);
  Guage->Material.Progress = 1;
  return SetPlainGuageStyle();
}

UICostumeGuage* UICostumeGuage::SetGuage(int progress, int max) {
  StopCharge();
  // Max has to be stored first, since Clamped reads it: SetGuage(150, 100) gives a Progress of 100
  // and a full bar.
  Max = max;
  Progress = Clamped(progress);
  Guage->Material.Progress = Math::Ratio(Progress, Max);
  text_progress->SetText(Util::ToSimpleNumber(Progress));
  text_max->SetText(Util::ToSimpleNumber(Max));
  ShowMax(true);
  return this;
}

UICostumeGuage* UICostumeGuage::ChargeAnimation(int progress, engine::Callback<> completed) {
  StopCharge();
  // -1 is replaced before clamping, which would turn it into 0.
  const int target = Clamped(progress == -1 ? Max : progress);
  // A charge that was stopped halfway left the bar between two values; the new one starts from the
  // stored Progress.
  Guage->Material.Progress = Math::Ratio(Progress, Max);

  auto fill = engine::tween::Value(
      this, [this] { return Guage->Material.Progress; }, [this](float share) { Guage->Material.Progress = share; },
      Math::Ratio(target, Max), 1);
  // Only the label counts. Progress keeps its old value until the end, so a charge that is cut
  // short isn't recorded. From 30 to 80 of 100, the label runs from 30 to 80 while the fill goes
  // from 0.3 to 0.8.
  auto count = engine::tween::Value(
      this, [this] { return Progress; }, [this](int shown) { text_progress->SetText(std::to_string(shown)); }, target,
      1);
  Sequence = engine::Sequence(this)
                 .Unscaled()
                 .Append(engine::tween::PunchScale(GetNode(), {0, 0.5f, 0}, 0.1f))
                 .Append(std::move(fill))
                 .Join(std::move(count))
                 .OnComplete([this, target, completed = std::move(completed)] {
                   // Comes before the callback, so that whatever the callback sets on the gauge
                   // stays.
                   SetGuage(target, Max);
                   completed();
                 });
  return this;
}

UICostumeGuage* UICostumeGuage::ShowIcons(bool cost, bool video) {
  UIIcon->GetNode()->SetActive(cost);
  icon_ad->SetActive(video);
  return this;
}

void UICostumeGuage::StopCharge() {
  Sequence.Kill();
  GetNode()->SetLocalScale(engine::Vec3(1));  // it may have been stopped in mid-punch
}

void UICostumeGuage::ShowMax(bool show) {
  text_slash->GetNode()->SetActive(show);
  text_max->GetNode()->SetActive(show);
}

int UICostumeGuage::Clamped(int progress) const { return Math::Max(0, Math::Min(progress, Max)); }

}  // namespace ui
