#pragma once

#include "world/monsters/DMonster.h"

namespace doing {

// The entrance, during which it can't be touched.
class DMonsterAppear final : public DMonster {
 public:
  float Wait = 0.5f;

 private:
  void OnInit() override;
  void OnDoing(float deltatime) override;
};

// Fades out where it stands, and appears again at home.
class DMonsterBackHome final : public DMonster {
  void OnInit() override;
};

}  // namespace doing
