/*
 * Holds a list of the live renderers and, for a camera, picks those that may show, sorts them and
 * renders them in that order. Join and Leave keep the list, with each renderer storing its own
 * index in it. Locate finds a renderer's sorting group and whether an ancestor draws it, and KeyOf
 * turns layer, order, height and rank into numbers to compare.
 */
#include "engine/render/WorldPass.h"

#include <algorithm>
#include <bit>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr std::uint32_t kSignBit = 0x8000'0000;

// A whole number that orders as the float does.
std::uint32_t Ordinal(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // Negative floats grow in bits as they fall in value, so all their bits are flipped; the others
  // only get the top bit. Thus -2, -1 and 1 give 0x3FFFFFFF, 0x407FFFFF and 0xBF800000.
  return bits & kSignBit ? ~bits : bits | kSignBit;
}

}  // namespace

WorldPass& WorldPass::Get() { return PerRun<WorldPass>(); }

void WorldPass::Join(Renderer& renderer) {
  renderer.placement_.Index = live_.size();
  live_.push_back(&renderer);
}

void WorldPass::Leave(Renderer& renderer) {
  const std::size_t index = renderer.placement_.Index;
  // A renderer that isn't in the list is left alone. Otherwise the last one fills its gap, which
  // needs no shifting.
  if (index >= live_.size() || live_[index] != &renderer) return;
  live_[index] = live_.back();
  live_[index]->placement_.Index = index;
  live_.pop_back();
}

void WorldPass::Draw(Painter& painter, const Camera& camera) {
  const Painter::Scope scope(painter);
  painter.SetView(camera.View());
  const Box seen = painter.VisibleBox();
  visible_.clear();
  for (Renderer* renderer : live_) {
    if (!renderer->MayShowIn(seen)) continue;
    const Renderer::Placement& placement = Locate(*renderer);
    if (placement.DrawnByAncestor) continue;
    const Sorted* group = placement.Group;
    // Members of a live group share its key, so they stay together among the others, and their own
    // keys, without depth, order them within it.
    visible_.push_back({KeyOf(group && group->IsLive() ? *group : *renderer, true), renderer});
  }
  std::ranges::sort(visible_, [](const Entry& a, const Entry& b) {
    return a.Unit != b.Unit ? a.Unit < b.Unit : KeyOf(*a.Drawn, false) < KeyOf(*b.Drawn, false);
  });
  for (const Entry& entry : visible_) Log::Guard([&] { entry.Drawn->Render(painter); });
}

WorldPass::Key WorldPass::KeyOf(const Sorted& sorted, bool byDepth) {
  const bool standing = byDepth && sorted.SortingLayer == SortingLayer::Main;
  // Inverted, so that what stands higher is drawn earlier and what is lower covers it.
  const std::uint64_t depth = standing ? ~Ordinal(sorted.GetNode()->World().Origin.y) : 0;
  // Flipping the sign bit sorts negative orders first: -1 becomes 0x7FFFFFFF and 0 becomes
  // 0x80000000.
  return {static_cast<std::uint64_t>(sorted.SortingLayer) << 32 | (static_cast<std::uint32_t>(sorted.Order) ^ kSignBit),
          depth << 32 | sorted.rank_};
}

// Looking through the ancestors' components is slow, so it is done only when the ancestors have changed.
const Renderer::Placement& WorldPass::Locate(Renderer& renderer) {
  // Mixes the address and the number of components of the node and its ancestors, so that a new
  // parent or an added component shows as a changed sum.
  std::uintptr_t ancestry = 1;
  for (const Node* node = renderer.GetNode(); node; node = node->Parent()) {
    ancestry = ancestry * 31 + reinterpret_cast<std::uintptr_t>(node) + node->Components().size();
  }
  Renderer::Placement& placement = renderer.placement_;
  if (placement.Ancestry == ancestry) return placement;
  const Node* own = renderer.GetNode();
  // Index is carried over, because Leave finds the renderer by it.
  placement = {placement.Index, ancestry, own->GetInParents<SortingGroup>(), own->GetInParents<Overlay>() != nullptr};
  for (const Node* node = own; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      const Renderer* other = As<Renderer>(component.get());
      if (other && other != &renderer && other->DrawsSubtree()) placement.DrawnByAncestor = true;
    }
  }
  return placement;
}

}  // namespace engine
