/*
 * Moves a pointer by its velocity and clicks what lies under it. SetVelocity and Click both go
 * through Wake, which opens the cursor and restarts the idle clock. OnFrame then moves the cursor,
 * scrolls a list beneath it, or closes it at rest once the clock has run out.
 */
#include "ui/input/UICursor.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "framework/Logger.h"

namespace ui {
namespace {

const engine::Registered<UICursor> registered{"UICursor"};

constexpr float kIdleSeconds = 3;

// A gamepad can't drag, so a list scrolls the way the cursor moves over it, for as long as it has more to show.
bool ScrollListAt(engine::Vec2 point, float down) {
  const engine::Node* touched = engine::Canvas::Raycast(point);
  auto* list = touched ? touched->GetInParents<engine::ScrollView>() : nullptr;
  // Scrolls only in the half that the cursor is heading for. With the centre at y = 500 and a
  // downward move, a cursor at 300 scrolls the list, while one at 600 travels on.
  if (!list || (engine::Rect::OnCanvas(*list->GetNode()).Center().y - point.y) * down <= 0) return false;
  const float before = list->Offset();
  list->ScrollTo(before + down);
  return list->Offset() != before;
}

}  // namespace

void UICursor::Describe(engine::Fields& f) { f("_speed", _speed); }

void UICursor::Wake() {
  disappearAt = engine::Time::Real() + kIdleSeconds;
  Open();
}

void UICursor::SetVelocity(engine::Vec2 v) {
  Wake();
  _velocity = v;
}

void UICursor::Click() {
  Wake();
  if (const engine::Node* touched = engine::Pointers::Click(GetNode()->Position())) core::Logger::Log(touched->Name);
}

void UICursor::OnFrame() {
  if (_velocity == engine::Vec2()) {
    if (disappearAt < engine::Time::Real()) Close();
    return;
  }
  engine::Vec2 step = _velocity * engine::Time::UnscaledDelta() * _speed;
  const engine::Vec2 from = GetNode()->Position();
  if (ScrollListAt(from, -step.y)) step.y = 0;
  const engine::Vec2 to = from + step;
  // A step that would leave the canvas is dropped whole, not cut short at the edge.
  if (to.x >= 0 && to.x <= engine::kCanvasWidth && to.y >= 0 && to.y <= engine::kCanvasHeight)
    GetNode()->SetPosition({to, 0});
}

}  // namespace ui
