#pragma once

#include <array>

#include "engine/render/Ribbon.h"

namespace engine {

// A streak behind a moving node. It starts at the node, and by default narrows and fades towards its tail.
class TrailRenderer : public Ribbon {
 public:
  TrailRenderer();

  float Time = 0.2f;  // Scaled seconds that the streak reaches back.

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;
  void Draw(Painter& painter) override;
  bool MayShowIn(const Box& world) const override;

  // Forgets where the node has been.
  void Clear() { count_ = 0; }
  int PointCount() const { return count_; }

 private:
  static constexpr int kSteps = 6;
  struct Mark {
    Vec2 Position;
    float Age;
  };

  std::array<Mark, kSteps + 2> marks_;  // The newest first.
  int count_ = 0;
};

}  // namespace engine
