/*
 * Throws a burst of bombs by a character's throw row. For each bomb, DoThrow works out a landing
 * point from aim_ and a random distance, then builds the actor and its CThrow, which explodes at
 * that point.
 */
#include "world/attacks/DThrow.h"

#include "engine/base/Random.h"
#include "tables/RowEx.h"
#include "world/attacks/AThrow.h"
#include "world/attacks/CThrow.h"
#include "world/characters/CCharacter.h"

namespace doing {

DThrow* DThrow::SetUp(int id, int level) {
  Id = id;
  Level = level;
  RowThrow = table::RowEx::GetRowThrow(Rows(), id, level);
  return this;
}

void DThrow::OnInit() {
  burst_.Start(RowThrow.Repeat, 0);
  aim_ = {};
}

void DThrow::OnDoing(float deltatime) {
  burst_.Step(*this, RowThrow, deltatime, [this] { DoThrow(); });
}

void DThrow::DoThrow() {
  const auto* caster = GetController<controller::CCharacter>();
  if (!caster) return Finish();
  // The row counts in thousandths, so a draw of 1500 is a distance of 1.5.
  const float distance = table::Thousandths(engine::Random::Int(RowThrow.MinDistance, RowThrow.MaxDistance));
  const engine::Vec3 emit = caster->GetHitPosition();
  const Aim::Heading heading = aim_.Next(RowThrow.Direction, *caster, RowThrow.Repeat);

  // A heading with a target lands on that target, and the distance then matters only for the
  // scatter below, which grows with it.
  engine::Vec3 target = heading.Target ? heading.Target->Position() : emit + heading.Direction * distance;
  // A row that aims nowhere lands on its thrower rather than at the world's origin.
  if (RowThrow.Direction == table::Direction::None || RowThrow.Direction == table::Direction::Self) target = emit;
  if (Aim::IsAimed(RowThrow.Direction) && RowThrow.Repeat > 0)
    target += engine::Vec3(engine::Vec2(Aim::Scatter()), 0) * distance;

  auto* bomb = AssetFactory()->Alloc<actor::AThrow>(RowThrow.Path);
  // Only this bomb is lost; the burst goes on.
  if (!bomb) return;
  controller::JoinSideOf(*caster, *bomb);
  bomb->SetScale(RowThrow.ScaleFloat());
  auto* flight = Factory()->Alloc<controller::CThrow>();
  flight->Bind(bomb);
  // The position must be set before Play, which takes it as the start of the flight.
  flight->SetPosition(emit + engine::Normalized(heading.Direction) * 0.1f);
  flight->SetUp(Controller, Id, Level, target)->Play();
}

}  // namespace doing
