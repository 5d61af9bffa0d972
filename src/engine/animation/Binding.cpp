/*
 * Writes one channel's track values to a node, or to a named part of its figure. The constructor
 * looks up what it needs and notes the rest pose and the neutral value; Show then passes changed
 * values on to PosePart or PoseNode. A node's position, rotation and scale are taken relative to
 * the rest pose, while the other properties are written as they are. For a part, HasEffect has to
 * be asked before Show, since it finds the part again after a change of sprite and Show doesn't
 * look at part_.
 */
#include "engine/animation/Binding.h"

#include "engine/render/Figure.h"
#include "engine/render/Tint.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

using Property = Channel::Property;

Binding::Binding(const Channel& channel, Node* node)
    : property_(channel.Animates), partName_(channel.Part.empty() ? nullptr : &channel.Part), node_(node) {
  if (!node) return;
  renderer_ = node->Get<Renderer>();
  // Scale multiplies the rest scale, so 1 leaves it alone, where offsets have 0.
  if (property_ == Property::Scale) neutral_ = ToChannels(Vec2(1));
  if (partName_) {
    figure_ = node->Get<Figure>();
    if (figure_) FindPart();
    return;
  }
  switch (property_) {
    case Property::Position:
      rest_ = node->LocalPosition();
      break;
    case Property::Rotation:
      rest_.x = node->LocalRotation();
      break;
    case Property::Scale:
      rest_ = node->LocalScale();
      break;
    case Property::Active:
      neutral_ = ToChannels(node->IsActive());
      break;
    case Property::Color:
      if (!renderer_) tint_ = node->Get<Tint>();
      neutral_ = ToChannels(renderer_ ? renderer_->Color : Color());
      break;
    case Property::Alpha:
      group_ = node->Get<CanvasGroup>();
      // A group goes before the renderer here and in PoseNode alike, so the neutral value comes
      // from the thing that is later written.
      neutral_.x = group_ ? group_->Alpha : renderer_ ? renderer_->Color.A : 1;
      break;
  }
  shown_ = neutral_;
}

bool Binding::IsSound() const {
  if (partName_) return figure_;
  return property_ == Property::Alpha || property_ == Property::Color ? renderer_ || group_ || tint_ : node_ != nullptr;
}

bool Binding::HasEffect() {
  if (!partName_) return true;
  const Figure* figure = figure_;
  if (figure && figure->Sprite != sprite_) FindPart();
  return figure && part_ >= 0;
}

void Binding::FindPart() {
  sprite_ = figure_->Sprite;
  part_ = sprite_.FindPart(*partName_);
  // A part's alpha is written as it is, so its neutral value comes from the sprite and changes
  // with it.
  if (property_ == Property::Alpha) neutral_.x = sprite_.RestPose(part_).Alpha;
  shown_ = neutral_;
}

// Only a change is written, so code is free to move whatever the current state leaves alone.
void Binding::Show(Value value) {
  if (value == shown_ || !node_) return;
  shown_ = value;
  partName_ ? PosePart(value) : PoseNode(value);
}

void Binding::PosePart(Value value) {
  PartPose& pose = figure_->Pose(part_);
  switch (property_) {
    case Property::Position:
      pose.Offset = Vec2(value);
      break;
    case Property::Rotation:
      pose.Rotation = value.x;
      break;
    case Property::Scale:
      pose.Scale = Vec2(value);
      break;
    // Only Alpha gets here, because Channel::Read refuses Color and Active for a part.
    default:
      pose.Alpha = value.x;
      break;
  }
}

void Binding::PoseNode(Value value) {
  switch (property_) {
    case Property::Position:
      return node_->SetLocalPosition(rest_ + Vec3(Vec2(value), 0));
    case Property::Rotation:
      return node_->SetLocalRotation(rest_.x + value.x);
    case Property::Scale:
      // The z factor of 1 keeps the node's own depth scale. A rest x of 2 and a track value of 1.5
      // give 3.
      return node_->SetLocalScale(rest_ * Vec3(Vec2(value), 1));
    case Property::Active:
      return node_->SetActive(value.x != 0);
    case Property::Color:
      if (renderer_) renderer_->Color = FromChannels<Color>(value);
      if (tint_) tint_->SetColor(FromChannels<Color>(value));
      return;
    case Property::Alpha:
      if (group_ || renderer_) (group_ ? group_->Alpha : renderer_->Color.A) = value.x;
      return;
  }
}

}  // namespace engine
