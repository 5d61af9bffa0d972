#pragma once

#include <string>

#include "world/hero/CloseUp.h"
#include "world/hero/DPlayer.h"

namespace doing {

// The close-up in which the hero holds up a key.
class DGetKey final : public DPlayer {
 public:
  std::string Icon;
  engine::Callback<> OnCompleted;  // called once the camera is back, so its owner has to outlast the pickup

  DGetKey* SetUp(std::string_view icon, engine::Callback<> completed);
  void Restore() override;

 private:
  void OnDoing(float deltatime) override;
  void End(engine::Callback<> zoomedOut);
  actor::AGetKey* Anchor() const;

  CloseUp closeUp_;
};

}  // namespace doing
