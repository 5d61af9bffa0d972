/*
 * Keeps a short history of where the node has been and draws a ribbon through it. OnFrame adds and
 * ages marks, and Draw joins the node's present place to those younger than Time, cutting the last
 * stretch to length.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<TrailRenderer> registered{"TrailRenderer"};

}  // namespace

TrailRenderer::TrailRenderer() {
  Widths = {1, 0.2f};
  Colors = {{1, 1, 1, 1}, {1, 1, 1, 0}};
}

void TrailRenderer::Describe(Fields& f) {
  Ribbon::Describe(f);
  f("Time", Time);
}

void TrailRenderer::OnEnable() {
  Ribbon::OnEnable();
  // Otherwise the streak would reach back to where the node was before it was disabled.
  Clear();
}

void TrailRenderer::OnFrame() {
  // Marks are at least a sixth of Time apart, so the eight of them span more than Time once full,
  // and the oldest drops out.
  if (count_ == 0 || marks_[0].Age >= Time / kSteps) {
    std::shift_right(marks_.begin(), marks_.end(), 1);
    marks_[0] = {GetNode()->World().Origin, 0};
    count_ = std::min(count_ + 1, static_cast<int>(marks_.size()));
  }
  const float seconds = engine::Time::Delta();
  for (int i = 0; i < count_; ++i) marks_[i].Age += seconds;
}

bool TrailRenderer::MayShowIn(const Box& world) const {
  const Vec2 head = GetNode()->World().Origin;
  Box bounds{head, head};
  for (int i = 0; i < count_; ++i) bounds.Include(marks_[i].Position);
  return !world.Intersect({bounds.Min - Width, bounds.Max + Width}).IsEmpty();
}

void TrailRenderer::Draw(Painter& painter) {
  std::array<Vec2, kSteps + 3> points;
  std::size_t count = 0;
  Mark newer{points[count++] = GetNode()->World().Origin, 0};
  for (int i = 0; i < count_ && newer.Age < Time; newer = marks_[i++]) {
    // The tail slides between two marks, so that it doesn't jump as they expire.
    const Mark& mark = marks_[i];
    // With a Time of 0.2 and marks aged 0.18 and 0.22, the tail ends halfway between them.
    const float share = mark.Age > Time ? (Time - newer.Age) / (mark.Age - newer.Age) : 1;
    const Vec2 point = newer.Position + (mark.Position - newer.Position) * share;
    if (point != points[count - 1]) points[count++] = point;
  }
  // The points are already in world coordinates, so the node's transform must not apply again.
  painter.SetTransform({});
  DrawAlong(painter, std::span(points).first(count), WorldScale());
}

}  // namespace engine
