#pragma once

#include "engine/tasks/Tween.h"
#include "world/characters/APoint.h"
#include "world/stage/traps/ATrap.h"

namespace engine {
class LineRenderer;
}  // namespace engine

namespace actor {

class ATrapSaw;

// A stop on a saw's path.
class ATrapNode final : public APoint {
 public:
  engine::Handle<ATrapNode> Next;  // none ends the journey; an earlier stop makes a circuit
  float WaitSec = 0;               // how long the saw stays here
  float Speed = 1;                 // units a second, on the way to the next

  void Describe(engine::Fields& f) override;
};

// Sends the saw below it from stop to stop.
class ATrapSawPath final : public ATrap {
 public:
  engine::Handle<ATrapNode> StartNode;        // where the saw starts
  engine::Handle<engine::LineRenderer> Rail;  // is laid along the path, to show the player where the saw will come

  void Describe(engine::Fields& f) override;
  void Play() override { DoMove(StartNode, StartWait); }
  void Stop() override { sequence.Pause(); }

 private:
  void OnAwake() override;
  void LayRail();
  void DoMove(const ATrapNode* node, float wait);

  engine::Handle<ATrapSaw> Saw;
  engine::Tween sequence;
};

}  // namespace actor
