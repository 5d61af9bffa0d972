/*
 * Does all its work in OnInit: it allocates the area, shakes the camera, and places the area on
 * its controller's side before a CExplosion is bound to it and played.
 */
#include "world/attacks/DExposion.h"

#include "framework/GameRoot.h"
#include "tables/RowEx.h"
#include "world/attacks/AExplosion.h"
#include "world/attacks/CExplosion.h"
#include "world/camera/ACamera.h"

namespace doing {

DExposion* DExposion::SetUp(int id, int level, engine::Vec3 pos) {
  Id = id;
  Level = level;
  Pos = pos;
  return this;
}

void DExposion::OnInit() {
  // Finishing first means that the early return for a missing area ends the doing too.
  Finish();
  const table::RowExplosion row = table::RowEx::GetRowExplosion(Rows(), Id, Level);
  auto* area = AssetFactory()->Alloc<actor::AExplosion>(row.Path);
  if (!area) return;
  if (auto* camera = engine::As<actor::ACamera>(GameRoot()->GameCamera)) camera->Shake(row.CameraShakeFloat());
  area->SetScale(row.ScaleFloat());
  area->SetPosition(Pos);
  controller::JoinSideOf(*Controller, *area);

  auto* explosion = Factory()->Alloc<controller::CExplosion>();
  explosion->Bind(area);
  explosion->SetUp(Controller, Id, Level)->Play();
}

}  // namespace doing
