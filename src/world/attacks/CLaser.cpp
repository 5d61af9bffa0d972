/*
 * Fires beams that can jump on from target to target. Fire allocates a beam and its controller,
 * plays both and starts OnChain, which a frame later draws another target and calls Fire again
 * from where this beam ended. The copies of a Chain share one budget through their pointer, so
 * jumps stop when that runs down or no target is found.
 */
#include "world/attacks/CLaser.h"

#include "world/attacks/ALaser.h"
#include "world/characters/ACharacterDetector.h"
#include "world/characters/CCharacter.h"

namespace controller {

bool CLaser::CanStrike(const CCharacter* target) { return target && target->IsAlloc && !target->IsDie(); }

void CLaser::Fire(const Chain& chain, engine::Vec3 from, engine::Vec3 to, actor::ACharacterDetector* detector) {
  auto* beam = AssetFactory()->Alloc<actor::ALaser>(chain.Row.Path);
  if (!beam) return;
  CLaser* laser = Factory()->Alloc<CLaser>()->SetUp(chain.Owner, chain.Row.Id, chain.Row.Level);
  laser->Bind(beam);
  laser->Play();
  // Started first, so that next frame it reads the beam's detector before the drawing switches that off.
  laser->OnChain(chain, detector ? detector : beam->GetCharacterDetector(), to);
  beam->Play(from, engine::Vec2(to));
}

CLaser* CLaser::SetUp(core::IController* owner, int id, int level) {
  SetOwner(owner, id, level);
  return this;
}

void CLaser::Hit(core::IController* hitter) {
  if (hitter) Deliver(hitter, hitter->Position());
}

engine::Task CLaser::OnChain(Chain chain, engine::Lease<actor::ACharacterDetector> detector, engine::Vec3 from) {
  // A budget of 3 allows two jumps, 3 to 2 and 2 to 1. It is spent before the draw, so a jump that
  // finds nobody still costs one.
  if (*chain.Budget <= 1) co_return;
  --*chain.Budget;
  co_await engine::NextFrame();
  const CCharacter* target = detector ? detector->GetRandomCharacter() : nullptr;
  if (chain.Owner && CanStrike(target)) Fire(chain, from, target->Position(), nullptr);
}

}  // namespace controller
