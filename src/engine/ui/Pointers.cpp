/*
 * Turns pointer and wheel events into calls on the handlers of UI nodes. Each pointer id has a
 * Press, kept from its down event to its last one, that remembers the node hit, so drags and the
 * release go there without a new raycast. Move can pass a press on to a scroller around that node,
 * and HandOver to a node that now lies under the finger.
 */
#include "engine/ui/Pointers.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// A tap may slide this far and still be a tap.
constexpr float kScrollThreshold = 16;

struct Press {
  Lease<Node> Target;
  Vec2 Start;
  Vec2 Last;
  bool Scrolling = false;
};
struct Presses {
  std::map<int, Press> ById;
};

void Tell(Node* node, void (IPointerHandler::*notice)(const Pointer&), const Pointer& pointer) {
  if (!node) return;
  // A handler may change this list, so the size and the element are read anew at each step.
  for (size_t i = 0; i < node->Components().size(); ++i) {
    Component* component = node->Components()[i].get();
    if (auto* handler = As<IPointerHandler>(component); handler && component->IsLive())
      Log::Guard([&] { (handler->*notice)(pointer); });
  }
}

Node* ScrollerRound(Node* node) {
  while (node && !node->Get<IScroller>()) node = node->Parent();
  return node;
}

void Move(Press& press, const Pointer& pointer) {
  Node* scroller = press.Scrolling ? nullptr : ScrollerRound(press.Target);
  if (scroller) {
    // Last stays put while the way is too short, so no movement is lost: after moves of 10 and 10
    // in one direction the first drag reports 20.
    if (Length(pointer.Position - press.Start) < kScrollThreshold) return;
    press.Scrolling = true;
    if (scroller != press.Target) {
      Tell(std::exchange(press.Target, scroller), &IPointerHandler::OnPointerUp, pointer);
      Tell(press.Target, &IPointerHandler::OnPointerDown, pointer);
    }
  }
  press.Last = pointer.Position;
  Tell(press.Target, &IPointerHandler::OnDrag, pointer);
}

void Dispatch(const PointerEvent& event) {
  Press& press = PerRun<Presses>().ById[event.Id];
  if (event.Phase == PointerPhase::Down) press = {Canvas::Raycast(event.Position), event.Position, event.Position};
  const Pointer pointer{event.Id, event.Position, event.Position - press.Last};
  if (event.Phase == PointerPhase::Down) return Tell(press.Target, &IPointerHandler::OnPointerDown, pointer);
  if (event.Phase == PointerPhase::Move) return Move(press, pointer);

  Tell(press.Target, &IPointerHandler::OnPointerUp, pointer);
  // A press that turned into scrolling, or that ended in another phase than Up, gives no click.
  if (event.Phase == PointerPhase::Up && !press.Scrolling && Canvas::Raycast(event.Position) == press.Target)
    Tell(press.Target, &IPointerHandler::OnPointerClick, pointer);
  // This comes last because press refers into the map.
  PerRun<Presses>().ById.erase(event.Id);
}

}  // namespace

void Pointers::Step() {
  for (const PointerEvent& event : Input::Pointers()) Dispatch(event);
  for (const WheelEvent& wheel : Input::Wheels())
    if (Node* scroller = ScrollerRound(Canvas::Raycast(wheel.Position)))
      Log::Guard([&] { scroller->Get<IScroller>()->OnWheel(wheel.Delta); });
}

void Pointers::HandOver(Node& node) {
  for (auto& [id, press] : PerRun<Presses>().ById) {
    if (press.Target == &node || Canvas::Raycast(press.Last) != &node) continue;
    const Pointer pointer{id, press.Last, {}};
    Tell(std::exchange(press.Target, &node), &IPointerHandler::OnPointerUp, pointer);
    // With a new start, the scroll threshold is counted afresh from here.
    press.Start = press.Last;
    press.Scrolling = false;
    Tell(press.Target, &IPointerHandler::OnPointerDown, pointer);
  }
}

Node* Pointers::Click(Vec2 point) {
  const Handle<Node> touched = Canvas::Raycast(point);
  Tell(touched, &IPointerHandler::OnPointerClick, {.Position = point});
  return touched;
}

}  // namespace engine
