/*
 * Flies a pooled icon from one world point to another while it grows from a third of its size to
 * full size. Take fetches the icon and gives it a sprite. The flight methods each join their own
 * path to the sequence that Fly starts, and return the icon for chaining. Fly holds what they
 * share: the start pose, the growth, the callback and the return to the pool.
 */
#include "world/items/AItemTransaction.h"

#include "engine/base/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/Icons.h"

namespace actor {
namespace {

const engine::Registered<AItemTransaction> registered{"AItemTransaction"};

constexpr float kStartScale = 0.333f;

}  // namespace

namespace tween = engine::tween;

// The result is null without an asset factory too, so a caller must check it before chaining a
// flight.
AItemTransaction* AItemTransaction::Take(std::string_view icon) {
  auto* clone = AssetFactory() ? AssetFactory()->Alloc<AItemTransaction>("Actors/Item/ItemTransaction") : nullptr;
  return clone ? clone->SetIcon(icon) : nullptr;
}

void AItemTransaction::Describe(engine::Fields& f) {
  ActorObject::Describe(f);
  f("Icon", Icon);
}

AItemTransaction* AItemTransaction::SetIcon(std::string_view path) {
  if (Icon) Icon->Sprite = Icons::Get().GetSprite(path);
  return this;
}

AItemTransaction* AItemTransaction::ConsumAnimation(engine::Vec3 start, engine::Vec3 end, float power, float duration,
                                                    engine::Callback<> completed) {
  // LocalJump works in the parent's space, so the world end point goes through the inverse of the
  // parent's transform, while z is passed on unchanged. The node must have a parent here.
  const engine::Vec3 localEnd{GetNode()->Parent()->World().Unapply(engine::Vec2(end)), end.z};
  // Jumps travel evenly unless told otherwise; this one, like the game's other flights, slows as it lands.
  Fly(start, duration, std::move(completed))
      .Join(tween::LocalJump(GetNode(), localEnd, power, 1, duration).With(engine::Ease::OutQuad));
  return this;
}

AItemTransaction* AItemTransaction::ExchangeInputAniamtion(engine::Vec3 start, engine::Vec3 end, float duration,
                                                           engine::Callback<> completed) {
  // InCubic holds y back, so the path bends: halfway through the time y has covered only 0.5
  // cubed, an eighth of its way.
  Fly(start, duration, std::move(completed))
      .Join(tween::MoveX(GetNode(), end.x, duration))
      .Join(tween::MoveY(GetNode(), end.y, duration).With(engine::Ease::InCubic));
  return this;
}

AItemTransaction* AItemTransaction::ExchangeOutputAniamtion(engine::Vec3 start, engine::Vec3 end, float duration,
                                                            engine::Callback<> completed) {
  // Here x is the axis held back, so the icon first goes mostly along y and then sweeps sideways.
  Fly(start, duration, std::move(completed))
      .Join(tween::MoveX(GetNode(), end.x, duration).With(engine::Ease::InCubic))
      .Join(tween::MoveY(GetNode(), end.y, duration));
  return this;
}

engine::Tween AItemTransaction::Fly(engine::Vec3 start, float duration, engine::Callback<> completed) {
  SetPosition(start);
  SetScale(kStartScale);
  completed_ = std::move(completed);
  return engine::Sequence(this)
      .Unscaled()
      .Append(tween::Scale(GetNode(), engine::Vec3(1), duration))
      .OnComplete([this] {
        // The callback is read after the icon is back in its pool, so a Restore that cleared
        // completed_ would lose it.
        RestoreSelf();
        completed_.CallOnce();
      });
}

}  // namespace actor
