/*
 * Puts the body into the stage within OnInit: it finishes first, so that it ends even when the
 * template gives no body, and it binds, places and takes sides before Play, which starts the
 * entrance.
 */
#include "world/summons/DSummon.h"

#include "tables/RowEx.h"
#include "world/attacks/CAttackBody.h"
#include "world/summons/ASummon.h"

namespace doing {

DSummon* DSummon::SetUp(int id, int level) {
  Id = id;
  Level = level;
  RowSummon = table::RowEx::GetRowSummon(Rows(), id, level);
  return this;
}

void DSummon::OnInit() {
  Finish();
  auto* body = AssetFactory()->Alloc<actor::ASummon>(RowSummon.Path);
  if (!body) return;
  auto* summon = Factory()->Alloc<controller::CSummon>()->SetUp(Controller, RowSummon);
  summon->Bind(body);
  summon->SetPosition(Controller->Position());
  controller::JoinSideOf(*Controller, *body);
  summon->Play();
}

}  // namespace doing
