#pragma once

#include "engine/animation/Track.h"
#include "engine/render/Sprite.h"

namespace engine {

class CanvasGroup;
class Figure;
class Node;
class Renderer;
class Tint;

// A channel tied to the thing that it animates, which is looked up once.
class Binding {
 public:
  using Value = Motion::Channels;

  // Takes what `node` looks like now as its rest pose. `channel` has to outlive the binding.
  Binding(const Channel& channel, Node* node);

  // False when the node, or the component that the property needs, is missing.
  bool IsSound() const;
  bool IsStepped() const { return property_ == Channel::Property::Active; }
  // False while it names a part that the figure lacks. It follows a change of sprite.
  bool HasEffect();

  // The track value that leaves the thing at rest.
  Value Neutral() const { return neutral_; }
  Value Shown() const { return shown_; }
  void Show(Value value);

 private:
  void FindPart();
  void PosePart(Value value);
  void PoseNode(Value value);

  Channel::Property property_;
  const std::string* partName_;  // null for the node itself
  Handle<Node> node_;
  Handle<Renderer> renderer_;
  Handle<Tint> tint_;  // for a Color track, where there is no renderer
  Handle<CanvasGroup> group_;
  Handle<Figure> figure_;
  Sprite sprite_;
  int part_ = -1;
  Vec3 rest_{0};
  Value neutral_{0};
  Value shown_{0};
};

}  // namespace engine
