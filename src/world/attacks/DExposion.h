#pragma once

#include "framework/DoingObjectEx.h"

namespace doing {

// Sets off one explosion, for the controller that it is queued on.
class DExposion final : public core::DoingObjectEx {
 public:
  int Id = 0;
  int Level = 0;
  engine::Vec3 Pos{0};

  DExposion* SetUp(int id, int level, engine::Vec3 pos);

 private:
  void OnInit() override;
};

}  // namespace doing
