/*
 * Lays out, draws and hit-tests the node trees of the enabled canvases. Layout runs in two passes:
 * sizes from the leaves up, then places from the root down. Drawing and touch search walk the
 * children through the same InDrawingOrder, so what is seen in front is also what gets touched.
 */
#include "engine/ui/Canvas.h"

#include <optional>

#include "engine/base/PerRun.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pressable.h"

namespace engine {
namespace {

const Registered<Canvas> registered{"Canvas"};

constexpr float kIdleButtonAlpha = 0.55f;

// A type of its own, so that PerRun keeps a list for this purpose alone.
struct LiveCanvases : std::vector<Canvas*> {};

// The active children, from back to front. The few with a SiblingOrder are picked out one by one, which needs no list.
template <class Visit>
void InDrawingOrder(const Node& node, Visit visit) {
  using Rank = std::pair<int, size_t>;
  const auto& children = node.Children();
  // The first pass visits the children without an order and looks for the lowest rank; each later
  // pass finds the next one above `last`. With orders 5, none, 2, 5 the visits go to children 1,
  // 2, 0, 3. The index in the rank settles ties and keeps equal orders from being visited twice.
  for (std::optional<Rank> last;;) {
    std::optional<Rank> next;
    for (size_t i = 0; i < children.size(); ++i) {
      if (!children[i]->IsActive()) continue;
      if (const auto* order = children[i]->Get<SiblingOrder>()) {
        const Rank rank{order->Order, i};
        if (rank > last && (!next || rank < next)) next = rank;
      } else if (!last) {
        visit(*children[i]);
      }
    }
    if (!next) return;
    visit(*children[next->second]);
    last = next;
  }
}

void ShowPress(const Pressable& pressable, Painter& painter) {
  if (!pressable.Interactable) painter.MultiplyAlpha(kIdleButtonAlpha);
  const float scale = pressable.ShownScale();
  // The shift keeps the rectangle's centre in place: with a centre at 10 and a scale of 0.9, it is
  // 1, and 1 + 10 * 0.9 is 10 again.
  if (scale != 1) painter.Concat(Transform::Of(Rect::Of(pressable.GetNode()).Center() * (1 - scale), 0, Vec2(scale)));
}

void DrawSubtree(Node& node, Painter& painter) {
  const Vec2 scale(node.LocalScale());
  if (scale.x == 0 || scale.y == 0) return;
  const Painter::Scope scope(painter);
  painter.Concat(Transform::Of(Vec2(node.LocalPosition()) + node.AnchorOffset(), node.LocalRotation(), scale));
  if (const auto* pressable = node.Get<Pressable>()) ShowPress(*pressable, painter);
  if (const auto* group = node.Get<CanvasGroup>()) painter.MultiplyAlpha(group->Alpha);
  // Comes after both alpha factors, so a subtree faded out by either is skipped whole.
  if (painter.Alpha() <= 0) return;
  if (node.Get<Clip>()) painter.ClipTo(Rect::Of(&node));

  for (const auto& component : node.Components())
    if (auto* renderer = As<Renderer>(component.get()); renderer && renderer->IsLive()) {
      // A renderer may move or clip the painter, as Image does. This scope keeps that from the
      // components and children that follow.
      const Painter::Scope own(painter);
      renderer->Draw(painter);
      if (renderer->DrawsSubtree()) return;
    }
  InDrawingOrder(node, [&](Node& child) { DrawSubtree(child, painter); });
}

// Whatever is drawn later replaces `hit`.
void FindFrontmost(Node& node, Vec2 point, Node*& hit) {
  if (const auto* group = node.Get<CanvasGroup>(); group && !group->Touchable) return;
  if (node.Get<Clip>() && !Rect::Contains(node, point)) return;
  const Image* image = node.Get<Image>();
  if ((node.Get<IPointerHandler>() || (image && image->Blocks && image->IsLive())) && Rect::Contains(node, point))
    hit = &node;
  // Children are searched even when the point misses this node, since without a Clip they may
  // reach outside it.
  InDrawingOrder(node, [&](Node& child) { FindFrontmost(child, point, hit); });
}

void Measure(Node& node) {
  // Children first, because a part may take its node's size from what is below it.
  for (const auto& child : node.Children())
    if (child->IsActive()) Measure(*child);
  for (const auto& component : node.Components())
    if (auto* part = As<ILayoutPart>(component.get())) part->Measure();
}

void Arrange(Node& node) {
  // The node's own rectangle is settled before its parts and children are arranged within it.
  if (Rect* rect = node.Get<Rect>()) rect->Place();
  for (const auto& component : node.Components())
    if (auto* part = As<ILayoutPart>(component.get())) part->Arrange();
  for (const auto& child : node.Children())
    if (child->IsActive()) Arrange(*child);
}

}  // namespace

Node* Canvas::Raycast(Vec2 point) {
  Node* frontmost = nullptr;
  int order = 0;
  for (const Canvas* canvas : PerRun<LiveCanvases>()) {
    Node* hit = nullptr;
    // Canvases of lower order than the one already hit are skipped. At equal order the one enabled
    // later wins. `order` means nothing until there is a hit.
    if (!frontmost || canvas->Order >= order) FindFrontmost(*canvas->GetNode(), point, hit);
    if (hit) frontmost = hit, order = canvas->Order;
  }
  return frontmost;
}

void Canvas::LayOut(Node& node) {
  Measure(node);
  Arrange(node);
}

void Canvas::LayOutAll() {
  for (const Canvas* canvas : PerRun<LiveCanvases>()) LayOut(*canvas->GetNode());
}

void Canvas::OnEnable() {
  Overlay::OnEnable();
  PerRun<LiveCanvases>().push_back(this);
  GetNode()->SetAnchorOffset({kCanvasWidth / 2, kCanvasHeight / 2});
  // Laid out at once, so that sizes and places can be used before the frame ends.
  LayOut(*GetNode());
}

void Canvas::OnDisable() {
  Overlay::OnDisable();
  std::erase(PerRun<LiveCanvases>(), this);
}

void Canvas::Draw(Painter& painter) {
  // Only the parent's transform is set here, as DrawSubtree adds the node's own.
  if (const Node* parent = GetNode()->Parent()) painter.SetTransform(parent->World());
  DrawSubtree(*GetNode(), painter);
}

}  // namespace engine
