/*
 * Sends pooled clones of an icon from one node to another. Fly launches them, each with its own
 * sequence that scatters, darts and shrinks, and Land puts each back into the pool as it arrives.
 * The clones in the air are kept in flying_ so that Cancel can take them back early, and
 * announced_ lets just the first arrival of a flight report.
 */
#include "ui/widgets/IconFlight.h"

#include "engine/base/Random.h"
#include "engine/tasks/Tween.h"
#include "engine/ui/Image.h"
#include "game/FrameworkEx.h"

namespace ui {

namespace {
constexpr float kScatter = 128;
constexpr float kScatterSec = 0.5f;
constexpr float kDartSec = 0.25f;
}  // namespace

void IconFlight::Fly(const Route& route, int count, engine::Callback<> arrived) {
  // The pool is built once, from the first route's icon; later routes reuse its clones.
  if (!factory_.IsValid()) factory_ = core::NodeFactory(route.Icon);
  arrived_ = std::move(arrived);
  announced_ = false;
  // A count of zero or less still sends one icon, as `arrived` depends on a landing.
  for (int i = 0; i < std::max(1, count); ++i) Launch(route);
}

void IconFlight::Cancel() {
  arrived_ = {};
  // The list is emptied before the icons go back, so none of them is still listed as flying once
  // it is pooled.
  for (engine::Node* icon : std::exchange(flying_, {})) factory_.Restore(icon);
}

void IconFlight::Launch(const Route& route) {
  engine::Node* icon = factory_.Alloc(route.Parent);
  flying_.emplace_back(icon);
  // A pooled clone still shows what flew last time, which may have been another coin.
  icon->Get<engine::Image>()->Sprite = route.Icon->Get<engine::Image>()->Sprite;
  const engine::Vec3 from = route.From->Position();
  icon->SetPosition(from);
  icon->SetLocalScale(route.From->LocalScale());

  // The offset is at most kScatter long and lies in the x-y plane; z stays that of the start.
  const engine::Vec3 scattered = from + engine::Vec3(engine::Random::InUnitCircle() * kScatter, 0);
  engine::Sequence(icon)
      .Unscaled()
      .Append(engine::tween::Move(icon, scattered, kScatterSec).With(engine::Ease::OutCubic))
      .Append(engine::tween::Move(icon, route.To->Position(), kDartSec).With(engine::Ease::InCubic))
      .Join(engine::tween::Scale(icon, {0.2f, 0.2f, 0}, kDartSec).With(engine::Ease::InCubic))
      .OnComplete([flight = engine::Handle<IconFlight>(this), icon] {
        // The sequence belongs to the icon, not to this object, which may be gone when the icon
        // arrives 0.75 seconds later.
        if (flight) flight->Land(icon);
      });
}

void IconFlight::Land(engine::Node* icon) {
  std::erase_if(flying_, [icon](const auto& other) { return other == icon; });
  factory_.Restore(icon);
  // The exchange yields the old value: false for the first icon, which goes on to call back and
  // play the sound, and true for those after it.
  if (std::exchange(announced_, true)) return;
  arrived_.CallOnce();
  FrameworkEx::PlayAFX("Item");
}

}  // namespace ui
