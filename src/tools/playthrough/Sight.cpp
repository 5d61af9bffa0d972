/*
 * Reads the hero's condition and the monsters around him straight from the live game, keeping no
 * copy between calls. Apart from HeroLevel(), these need a current hero, and MonstersWithin() a
 * current stage.
 */
#include "tools/playthrough/Sight.h"

#include <algorithm>

#include "game/FrameworkEx.h"
#include "game/records/Contents.h"
#include "world/hero/DPlayerState.h"
#include "world/stage/CStage.h"
#include "world/stage/StageAccess.h"

namespace playthrough {

using controller::CMonster;

int HeroLevel() { return FrameworkEx::Contents()->GetProgress(Progress::kHeroLevel).Value(); }

float HeroHealth() {
  return static_cast<float>(Hero().healthable->Health()) / static_cast<float>(Hero().healthable->MaxHealth());
}

float AttackRange() { return table::Thousandths(Hero().GetAttackRange()); }

bool IsInFever() { return Hero().GetRunning<doing::DFeverState>() != nullptr; }

std::vector<const CMonster*> MonstersWithin(float distance) {
  std::vector<const CMonster*> near;
  // The list may hold empty entries and dead monsters. A monster exactly at the given distance
  // counts, and an infinite distance takes in the whole stage.
  for (const CMonster* monster : stage::Current()->monsters)
    if (monster && !monster->IsDie() && DistanceTo(PlaceOf(*monster)) <= distance) near.push_back(monster);
  std::ranges::stable_sort(near, {}, [](const CMonster* monster) { return DistanceTo(PlaceOf(*monster)); });
  return near;
}

}  // namespace playthrough
