#include "world/hero/AttachedHits.h"

#include "engine/base/Log.h"
#include "game/FrameworkEx.h"
#include "tables/RowEx.h"
#include "world/attacks/DExposion.h"

namespace controller {
namespace {

template <class Visit>
void ForEachOwnedAttachment(Visit visit) {
  if (const Inventory* inventory = FrameworkEx::Inventory())
    inventory->ForEachSkill(table::SkillType::AttachHit, [&](int id, int level) {
      visit(table::RowEx::GetRowAttachHit(FrameworkEx::Rows(), id, level));
    });
}

// Whether what `first` is attached to is, through any number of links, attached to `first`. Asking the rows, rather
// than counting the depth of the call, also catches a cycle through explosions, whose hits come in later frames.
bool IsInCycle(const table::RowAttachHit& first) {
  int links = 0;
  ForEachOwnedAttachment([&](const table::RowAttachHit&) { ++links; });
  for (int id = first.AttachId; id != 0 && links > 0; --links) {
    if (id == first.Id) return true;
    const int child = std::exchange(id, 0);
    ForEachOwnedAttachment([&](const table::RowAttachHit& row) { id = row.Id == child ? row.AttachId : id; });
  }
  return false;
}

}  // namespace

void DeliverAttachedHits(CCharacter& hero, core::IController* defencer, const Hit& hit) {
  ForEachOwnedAttachment([&](const table::RowAttachHit& row) {
    if (row.AttachId != hit.Id || row.HitType == table::HitType::None) return;
    if (IsInCycle(row))
      engine::Log::Error("Attach Hit {} {} leads back to itself", row.Id, row.Level);
    else if (row.HitType == table::HitType::Explosion)
      hero.Doing<doing::DExposion>()->SetUp(row.Id, row.Level, hit.Position);
    else if (table::RowEx::GetRowHit(FrameworkEx::Rows(), row.Id, row.Level).IsValid())
      hero.TakeHit(defencer, {row.Id, row.Level, hit.Position, 1});
    else
      engine::Log::Error("Can not find Attach Hit {} {}", row.Id, row.Level);
  });
}

}  // namespace controller
