/*
 * Keeps a figure's part poses in step with its sprite, refilling them at rest when the sprite has
 * changed.
 */
#include "engine/render/Figure.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

void Figure::Describe(Fields& f) {
  Renderer::Describe(f);
  f("Sprite", Sprite);
}

void Figure::Prewarm() const {
  const Vec3 scale = GetNode()->LocalScale();
  // The absolute values keep a mirrored node, whose scale is negative, from counting as small.
  Sprite.Prewarm(std::max(std::abs(scale.x), std::abs(scale.y)));
}

PartPose& Figure::Pose(int part) {
  if (poses_.empty() || posed_ != Sprite) {
    posed_ = Sprite;
    poses_.clear();
    // Runs one past the last part, for the pose that stands in for missing parts.
    for (int i = 0; i <= Sprite.PartCount(); ++i) poses_.push_back(Sprite.RestPose(i));
  }
  return part >= 0 && part < std::ssize(poses_) ? poses_[part] : poses_.back();
}

std::span<const PartPose> Figure::Poses() const { return posed_ == Sprite ? poses_ : std::span<const PartPose>{}; }

}  // namespace engine
