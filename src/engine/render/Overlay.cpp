/*
 * Keeps the enabled overlays in a list and draws them from the lowest Order to the highest.
 */
#include "engine/render/Overlay.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

struct LiveOverlays : std::vector<Overlay*> {};

}  // namespace

void Overlay::Describe(Fields& f) { f("Order", Order); }

void Overlay::OnEnable() { PerRun<LiveOverlays>().push_back(this); }

void Overlay::OnDisable() { std::erase(PerRun<LiveOverlays>(), this); }

void Overlay::DrawAll(Painter& painter) {
  LiveOverlays& overlays = PerRun<LiveOverlays>();
  // Order can change at any time, so it is checked at each drawing. The stable sort keeps equals
  // as they were enabled.
  if (!std::ranges::is_sorted(overlays, {}, &Overlay::Order)) std::ranges::stable_sort(overlays, {}, &Overlay::Order);
  // By index, since a Draw() that enables an overlay may move the vector's storage.
  for (std::size_t i = 0; i < overlays.size(); ++i) {
    const Painter::Scope scope(painter);
    Log::Guard([&] { overlays[i]->Draw(painter); });
  }
}

}  // namespace engine
