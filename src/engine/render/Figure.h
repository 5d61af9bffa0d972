#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// A renderer of one sprite, whose parts an animator can pose. The base of SpriteRenderer and of the UI's images.
class Figure : public Renderer {
 public:
  engine::Sprite Sprite;  // May be changed at any time; another sprite starts at rest.

  void Describe(Fields& f) override;
  void Prewarm() const override;

  // The pose of a part, by its index from Sprite.FindPart. For a part that the sprite lacks, a pose that isn't drawn.
  PartPose& Pose(int part);
  // For the painter. Empty while the figure has never been posed.
  std::span<const PartPose> Poses() const;

 private:
  engine::Sprite posed_;
  std::vector<PartPose> poses_;  // One more than there are parts.
};

}  // namespace engine
