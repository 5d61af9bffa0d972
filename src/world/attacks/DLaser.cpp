/*
 * Fires a burst of beams from a point that creeps toward the targets. Each shot picks a target by
 * the row, moves From, shows the effect there and hands the beam to CLaser with the shared budget.
 */
#include "world/attacks/DLaser.h"

#include "tables/RowEx.h"
#include "world/attacks/Aim.h"
#include "world/attacks/CLaser.h"
#include "world/characters/AEffect.h"
#include "world/characters/CCharacter.h"

namespace doing {

DLaser* DLaser::SetUp(int id, int level, engine::Vec3 from) {
  Id = id;
  Level = level;
  From = from;
  RowLaser = table::RowEx::GetRowLaser(Rows(), id, level);
  burst_.Start(RowLaser.Repeat, RowLaser.DelaySec());
  // One count serves the whole burst: a Chain of 3 allows two jumps in all, not two for each beam.
  chain_ = std::make_shared<int>(RowLaser.Chain);
  return this;
}

void DLaser::Doing(float deltatime, core::IController* subject) {
  burst_.Step(*this, RowLaser, deltatime, [&] { DoingLaser(subject); });
}

void DLaser::DoingLaser(core::IController* subject) {
  const controller::CCharacter* target = RowLaser.Direction == table::LaserTarget::Near     ? NearestTo(subject)
                                         : RowLaser.Direction == table::LaserTarget::Random ? RandomNear(subject)
                                                                                            : nullptr;
  // A shot without a target is skipped, and the doing isn't finished for it.
  if (!controller::CLaser::CanStrike(target)) return;
  const engine::Vec3 to = target->Position();
  From += engine::Normalized(to - From) * 0.333f;
  if (actor::AEffect* effect = actor::AEffect::Show(RowLaser.Effect, From)) effect->SetScale(1);
  controller::CLaser::Fire({subject, RowLaser, chain_}, From, to, DetectorOf(subject));
}

}  // namespace doing
