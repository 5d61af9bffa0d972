#include "ui/hud/UIDamaged.h"

#include "engine/base/Fields.h"
#include "framework/Math.h"

namespace ui {
namespace {

const engine::Registered<UIDamaged> registered{"UIDamaged"};

void Show(engine::Image* image, bool show) {
  if (image) image->GetNode()->SetActive(show);
}

}  // namespace

void UIDamaged::Step::Describe(engine::Fields& f) {
  f("Health", Health);
  f("Damaged", Damaged);
}

void UIDamaged::Describe(engine::Fields& f) { f("Steps", Steps); }

// A single-precision ratio against double limits: exactly 90 % is in step 1, and exactly 20 % still in step 2.
UIDamaged* UIDamaged::SetHealth(int hp, int maxhp) {
  const double ratio = core::Math::Ratio(hp, maxhp);
  SetStep(ratio > 0.9 ? 0 : ratio > 0.5 ? 1 : ratio > 0.2 ? 2 : 3);
  return this;
}

// Recovery reports the health every second, which must not cut the flash of a hit short.
void UIDamaged::SetStep(size_t step) {
  if (std::exchange(step_, step) == step) return;
  for (size_t i = 0; i < Steps.size(); ++i) {
    Show(Steps[i].Health, i == step);
    Show(Steps[i].Damaged, false);
  }
  if (step < Steps.size()) Now = Steps[step];
}

UIDamaged* UIDamaged::SetDamaged() {
  // Off and on again starts its animation over.
  Show(Now.Damaged, false);
  Show(Now.Damaged, true);
  SeqDamaged.Kill();
  SeqDamaged = engine::Sequence(this).AppendInterval(1).OnComplete([this] { Show(Now.Damaged, false); });
  return this;
}

}  // namespace ui
