/*
 * Draws a ribbon along its own list of points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/base/Fields.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

const Registered<LineRenderer> registered{"LineRenderer"};

}  // namespace

void LineRenderer::Describe(Fields& f) {
  Ribbon::Describe(f);
  f("Points", Points);
  f("WorldSpace", WorldSpace);
}

void LineRenderer::Draw(Painter& painter) {
  // World points need no node transform, so it is cleared and WorldScale() is passed on instead.
  if (WorldSpace) painter.SetTransform({});
  DrawAlong(painter, Points, WorldSpace ? WorldScale() : 1);
}

}  // namespace engine
