#pragma once

#include "engine/base/Color.h"
#include "engine/render/Box.h"
#include "engine/render/Material.h"
#include "engine/render/Sorting.h"

namespace engine {

class Painter;

// Anything that is drawn. The world pass draws it, unless it is under an Overlay or inside a renderer that
// DrawsSubtree. An override of OnEnable or OnDisable must call this one.
class Renderer : public Sorted {
 public:
  engine::Color Color;        // Multiplies what is drawn.
  engine::Material Material;  // See Material.h.

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;

  // Draws with the node's transform, when live. Leaves the painter as it was.
  void Render(Painter& painter);

  // The painter's transform is the node's, and whatever is done to the painter is undone afterwards.
  virtual void Draw(Painter& painter) = 0;
  // False when nothing would be drawn inside this box of the world.
  virtual bool MayShowIn(const Box& /*world*/) const { return true; }
  // True for one whose Draw renders the renderers below it, such as a piece of UI that stands in the world.
  virtual bool DrawsSubtree() const { return false; }
  // Rasterises its art ahead of use.
  virtual void Prewarm() const {}

 private:
  friend class WorldPass;
  // What the world pass remembers of it.
  struct Placement {
    std::size_t Index = 0;
    std::uintptr_t Ancestry = 0;  // Tells when the two below are out of date.
    Handle<SortingGroup> Group;
    bool DrawnByAncestor = false;
  };
  Placement placement_;
};

}  // namespace engine
