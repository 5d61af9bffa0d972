/*
 * Shows one currency's amount beside its icon. SetCurrency is the way in: it punches the icon on a
 * change, writes the amount, may hide the counter and marks a full one. OnCreate records the
 * icon's scale and the resting place of Ani, which both animations return to.
 */
#include "ui/widgets/UICurrency.h"

#include "engine/base/Fields.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/Util.h"

namespace ui {

const engine::Registered<UICurrency> registeredCurrency{"UICurrency"};

void UICurrency::Describe(engine::Fields& f) {
  f("UIIcon", UIIcon);
  f("text_current", text_current);
  f("BG", BG);
  f("Ani", Ani);
}

void UICurrency::OnCreate() {
  iconInitScale = IconPrefab()->LocalScale();
  if (Ani) aniHome_ = Ani->LocalPosition();
}

UICurrency* UICurrency::SetIcon(std::string_view path) {
  UIIcon->SetIcon(path);
  return this;
}

UICurrency* UICurrency::SetCurrency(int curreny, bool hideZero) {
  // Compared before the new amount is stored. As Curreny starts at 0, the first amount other than
  // 0 punches too.
  if (curreny != Curreny) ConsumAni();
  Curreny = curreny;
  text_current->SetText(Util::ToSimpleNumber(curreny));
  GetNode()->SetActive(!hideZero || Curreny > 0);

  // The cap itself counts as full: 50 of 50 is red. MaxCurreny has to be set beforehand, as with
  // its default of 0 an empty counter is full.
  const bool full = Curreny >= MaxCurreny;
  BG->Color = full ? engine::Color{1, 0, 0} : engine::Color{};
  if (full) UIGuide::StartGuide(Guide::Telescope, false);
  return this;
}

void UICurrency::ConsumAni() {
  const auto rest = [this] { IconPrefab()->SetLocalScale(iconInitScale); };
  Sequence.Kill();
  // A killed punch leaves the icon at some odd scale, which the next one would build on.
  rest();
  // It runs to its end even in the pool, or the icon would stay swollen for its next use.
  Sequence = engine::Sequence(engine::Owner::Lasting(this))
                 .Unscaled()
                 .Append(engine::tween::PunchScale(IconPrefab(), engine::Vec3(1), 0.1f, 10, 1))
                 .OnComplete(rest);
}

void UICurrency::AppearAni(float wait) {
  slide_.Kill();
  // Moved aside at once, before the wait. Starting from aniHome_ keeps repeated calls from
  // drifting.
  Ani->SetLocalPosition(aniHome_ + engine::Vec3(150, 0, 0));
  slide_ = engine::Sequence(this).Delay(wait).Append(engine::tween::LocalMove(Ani, aniHome_, 0.2f));
}

}  // namespace ui
