#pragma once

#include "world/characters/ACharacter.h"

namespace actor {

// Somebody who stands in a stage and chats.
class ANPC final : public ACharacter {
 public:
  int Id = 1;          // of its lines, among those of kind NPC
  float WaitMin = 10;  // the least and the most seconds between two lines
  float WaitMax = 15;

  void Describe(engine::Fields& f) override;
  void OnFrame() override;

 private:
  void OnAwake() override;
  float Wait = 10;  // seconds until the next line
};

}  // namespace actor
