#pragma once

#include <box2d/box2d.h>

#include <span>
#include <vector>

#include "engine/physics/Shape.h"

namespace engine {

inline b2Vec2 ToBox2D(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox2D(b2Vec2 v) { return {v.x, v.y}; }

// Makes `fixtures`, which are on `body`, those of the shapes on that layer. A shape too small to stop anything gets
// none.
void SetFixtures(b2Body& body, std::vector<b2Fixture*>& fixtures, std::span<const Shape> shapes, int layer);

}  // namespace engine
