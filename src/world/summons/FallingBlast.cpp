/*
 * Drops an effect onto a marked spot and reports the landing. The move and the scaling run side by
 * side over FallingSec; then both effects are put away and `landed` gets the spot.
 */
#include "world/summons/FallingBlast.h"

#include "engine/base/Fields.h"
#include "engine/tasks/Tween.h"
#include "world/characters/AEffect.h"

namespace actor {

void FallingBlast::DescribeInto(engine::Fields& f) {
  f("ChildPath", ChildPath, engine::Refers::Template);
  f("PositionEffectPath", PositionEffectPath, engine::Refers::Template);
  f("StartChildLocalPosition", StartChildLocalPosition);
  f("FallingSec", FallingSec);
}

void FallingBlast::Drop(engine::Vec3 at, float scale, engine::Callback<engine::Vec3> landed) const {
  const engine::Lease<AEffect> mark = AEffect::Show(PositionEffectPath, at);
  // With the default offset, a drop at (2, 3) starts at (12, 13).
  const engine::Lease<AEffect> blast = AEffect::Show(ChildPath, at + StartChildLocalPosition);
  engine::Node* falling = blast ? blast->GetNode() : nullptr;
  // A pooled effect may still have the scale of its last drop, so the growth starts from 1 again.
  if (blast) blast->SetScale(1);
  // The fall belongs to the scene, so that both effects are put away even if the body has gone meanwhile.
  engine::Sequence(core::Shortcuts::NowScene())
      .Append(engine::tween::Move(falling, at, FallingSec))
      .Join(engine::tween::Scale(falling, engine::Vec3(scale), FallingSec))
      .With(engine::Ease::InCirc)
      .OnComplete([mark, blast, at, landed = std::move(landed)] {
        // The leases are tested again, as either effect may have gone back during the fall.
        if (mark) mark->RestoreSelf();
        if (blast) blast->RestoreSelf();
        landed(at);
      });
}

}  // namespace actor
