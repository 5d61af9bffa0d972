/*
 * Keeps the hero's checkpoint as an id in the stage data. Touching a point saves its id, each
 * point compares itself with that id to set its light, and APlayerStart looks up the matching
 * position.
 */
#include "world/stage/APlayerStart.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fields.h"
#include "game/FrameworkEx.h"
#include "world/stage/StageAccess.h"

namespace actor {
namespace {

const engine::Registered<APlayerStart> playerStart{"APlayerStart"};
const engine::Registered<APlayerStartPoint> playerStartPoint{"APlayerStartPoint"};

// Falls back to 0, the id of a fresh visit, when there is no stage data.
int SavedStartPoint() { return FrameworkEx::StageData() ? FrameworkEx::StageData()->GetStage().StartPoint() : 0; }

}  // namespace

void APlayerStartPoint::Describe(engine::Fields& f) {
  APoint::Describe(f);
  f("Id", Id);
}

void APlayerStartPoint::OnFrame() {
  // Compared on each frame, so the former point goes dark without being told that another was
  // touched.
  if (auto* animator = GetNode()->Get<engine::Animator>()) animator->SetBool("Lit", SavedStartPoint() == Id);
}

void APlayerStartPoint::OnTriggerEnter(engine::Collider& other) {
  if (StageData* record = stage::Record(); record && stage::HeroOf(other)) record->SetStartPoint(Id);
}

// Collected once, so points added later are not found.
void APlayerStart::OnAwake() { Points = GetNode()->GetAllInChildren<APlayerStartPoint>(); }

engine::Vec3 APlayerStart::GetCurrentPoint() const {
  for (const APlayerStartPoint* point : Points)
    if (point && point->Id == SavedStartPoint()) return point->GetPosition();
  return engine::Vec3(0);
}

}  // namespace actor
