// Sprites under their materials. There are no shaders: a material is a few coats of the sprite, cut to shape.

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/SpriteArt.h"

namespace engine {
namespace {

// The look of the fills, in local units and seconds.
constexpr float kStripePitch = 36;
// In units a second: the stripes move on by a whole pitch in 36 / 30 = 1.2 seconds.
constexpr float kStripeSpeed = 30;
constexpr int kRippleSteps = 10;
// To either side of the level, so 6 from trough to crest.
constexpr float kRippleHeight = 3;
// In radians a second: a full cycle takes about 1.6 seconds.
constexpr float kRippleSpeed = 4;

Color Faded(Color color, float alpha) { return {color.R, color.G, color.B, color.A * alpha}; }

// Takes one box on to another.
Transform Mapping(const Box& from, const Box& to) {
  // Divides by the size of `from`, which must not be zero along either axis. Taking 10..20 on to
  // 0..40 gives a scale of 4 and an origin of 0 - 10 * 4 = -40, so 10 lands on 0 and 20 on 40.
  const Vec2 scale = to.Size() / from.Size();
  return {{scale.x, 0}, {0, scale.y}, to.Min - from.Min * scale};
}

// The four edges of a nine-slice along one axis. Borders that don't fit shrink together.
std::array<float, 4> Edges(float from, float to, float firstBorder, float lastBorder) {
  // From 0 to 30 with borders of 20 and 40, the factor is 30 / 60 = 0.5 and the edges are 0, 10,
  // 10, 30: nothing is left for the middle.
  const float shrink = firstBorder + lastBorder > to - from ? (to - from) / (firstBorder + lastBorder) : 1;
  return {from, from + firstBorder * shrink, to - lastBorder * shrink, to};
}

}  // namespace

// `paint` lays one coat under the clipping then in force. A fill calls it many times, so it must
// leave the painter's state as it found it. `box` is in the local space of the caller, and the
// cuts are made there before `paint` moves on to the drawing's own space.
template <class Paint>
void Painter::ApplyMaterial(const Material& material, const Box& box, Color color, Paint&& paint) {
  switch (material.Mode) {
    case DrawMode::Default:
      return paint(Coat{color});
    case DrawMode::Tint:
    case DrawMode::Additive:
      return paint(Coat{color * material.Color, material.Mode == DrawMode::Additive});
    case DrawMode::Flash:
      return paint(Coat{color, false, Faded(material.Color, color.A)});
    case DrawMode::Fill:
    case DrawMode::FillUp:
      return ApplyFill(material, box, color, paint);
    case DrawMode::Wipe: {
      const Scope scope(*this);
      // Left of a line that runs rightwards is above it. In a box from 0 to 100, a ClipUvUp of
      // 0.25 hides what lies below 25.
      const float edge = box.Min.y + box.Size().y * material.ClipUvUp;
      KeepLeftOf({0, edge}, {1, edge});
      return paint(Coat{color});
    }
  }
}

template <class Paint>
void Painter::ApplyFill(const Material& material, const Box& box, Color color, Paint&& paint) {
  // Written this way round so that NaN also draws nothing.
  if (!(material.Progress > 0)) return;
  const float progress = std::min(material.Progress, 1.0f);
  const Vec2 size = box.Size(), level = box.Min + size * progress;
  // Paints the upright band between two points, up to the line through them.
  const auto paintBand = [&](Vec2 left, Vec2 right) {
    const Scope band(*this);
    // Downwards along the left side, upwards along the right and leftwards along the top: the
    // inside is to the left of each line.
    KeepLeftOf({left.x, 1}, {left.x, 0});
    KeepLeftOf({right.x, 0}, {right.x, 1});
    KeepLeftOf(right, left);
    paint(Coat{color});
    const float drift = std::fmod(material.UnscaledTime * kStripeSpeed, kStripePitch);
    // Stripes lean right by one unit for each unit they rise, so one that shows at the top left
    // starts a box's height further left. The extra pitch makes room for the drift. With left.x =
    // 0 and a height of 100 this is floor(-3.78) * 36 = -144, plus the drift. Counting in whole
    // pitches from 0 makes the stripes of neighbouring bands line up.
    const float first = std::floor((left.x - size.y) / kStripePitch - 1) * kStripePitch + drift;
    // The second condition ends the loop where x is so large that adding a pitch no longer changes
    // it.
    for (float x = first; x < right.x && x + kStripePitch > x; x += kStripePitch) {
      const Scope stripe(*this);
      // Keeps what is right of the stripe's left edge; the next cut keeps what is left of an edge
      // half a pitch further on.
      KeepLeftOf({x + 1, box.Min.y + 1}, {x, box.Min.y});
      KeepLeftOf({x + kStripePitch / 2, box.Min.y}, {x + kStripePitch / 2 + 1, box.Min.y + 1});
      // The tint is clear because the sprite itself is already down; only the cover is laid.
      paint(Coat{Faded(color, 0), false, Faded(material.Color, color.A)});
    }
  };
  // A full FillUp takes the flat top too, as the ripple would dip below the top of the box.
  if (material.Mode == DrawMode::Fill || progress == 1) return paintBand({box.Min.x, box.Max.y}, {level.x, box.Max.y});
  const auto surface = [&](int step) {
    const float across = static_cast<float>(step) / kRippleSteps;
    const float phase = across * 2 * std::numbers::pi_v<float> + material.UnscaledTime * kRippleSpeed;
    return Vec2{box.Min.x + size.x * across, level.y + kRippleHeight * std::sin(phase)};
  };
  // Neighbouring bands share a point of the surface, so it has no steps or gaps.
  for (int step = 0; step < kRippleSteps; ++step) paintBand(surface(step), surface(step + 1));
}

void Painter::DrawSprite(const Sprite& sprite, Color color, const Material& material, std::span<const PartPose> poses) {
  if (!sprite || color.A * state_.Alpha <= 0) return;
  SpriteArt& art = *sprite.art_;
  ApplyMaterial(material, art.Bounds, color, [&](const Coat& coat) { PaintParts(art, poses, coat); });
}

void Painter::DrawStretched(const Sprite& sprite, const Box& box, Color color, const Material& material,
                            std::span<const PartPose> poses) {
  if (box.IsEmpty() || color.A * state_.Alpha <= 0) return;
  ApplyMaterial(material, box, color, [&](const Coat& coat) {
    if (!sprite) {
      // FillRect can't add its colour to what is below, so the tint goes down as a quad of its
      // own.
      AddQuad(Atlas::Get().White(), kUnitBox, state_.ToPixels, box, Premultiply(coat.Tint, coat.Additive));
      return FillRect(box, coat.Cover);
    }
    // Poses have no effect on a sliced sprite.
    if (sprite.Borders() != Slice{}) return PaintSliced(*sprite.art_, box, coat);
    // Without this the mapping would pile up from one coat to the next.
    const Scope scope(*this);
    Concat(Mapping(sprite.Bounds(), box));
    PaintParts(*sprite.art_, poses, coat);
  });
}

void Painter::DrawCutout(const Sprite& sprite, const Box& source, const Box& box, Color color) {
  if (!sprite || source.IsEmpty()) return;
  // The stretch goes into the transform, and the cutout is then painted in place. That way
  // CanvasScale() counts the stretch when it asks for the art.
  const Scope scope(*this);
  Concat(Mapping(source, box));
  PaintCutout(*sprite.art_, source, source, {color});
}

void Painter::DrawShape(const Sprite& sprite, std::span<const Corner> corners, const Material& material) {
  // Always asks for the art at scale 1, whatever the transform, and uses the first part alone.
  const AtlasRegion& region = sprite ? sprite.art_->Images(1, allowance_)[0].Region : Atlas::Get().Band();
  std::array<DrawList::Vertex, 4> vertices;
  if (!region.Page || corners.size() < 3 || corners.size() > vertices.size()) return;
  std::ranges::transform(corners, vertices.begin(), [&](const Corner& corner) {
    const Vec2 pixel = state_.ToPixels.Apply(corner.Position), at = TexturePoint(region, corner.At);
    // Only Additive is told apart here; the other modes all multiply by the material's colour.
    const Pixel tint = Premultiply(corner.Tint * material.Color, material.Mode == DrawMode::Additive);
    return DrawList::Vertex{pixel.x, pixel.y, tint, at.x, at.y};
  });
  AddClipped(*region.Page, std::span(vertices).first(corners.size()));
}

void Painter::PaintParts(SpriteArt& art, std::span<const PartPose> poses, const Coat& coat) {
  const std::span images = art.Images(CanvasScale(), allowance_);
  if (posed_.size() < images.size()) posed_.resize(images.size());
  // Parents come first because a part starts from what this call has already worked out for its
  // parent.
  for (const int i : art.ParentsFirst) {
    const SpriteArt::Part& part = art.Parts[i];
    PosedPart& posed = posed_[i] = part.Parent < 0 ? PosedPart{state_.ToPixels, 1} : posed_[part.Parent];
    if (i >= std::ssize(poses)) {
      // Children without a pose inherit the zero, so they vanish too. A part that has a pose
      // ignores Hidden.
      if (part.Hidden) posed.Alpha = 0;
      continue;
    }
    const PartPose& pose = poses[i];
    Transform move = pose.Rotation == 0 ? Transform{{pose.Scale.x, 0}, {0, pose.Scale.y}}
                                        : Transform::Of(Vec2{0}, pose.Rotation, pose.Scale);
    // Makes the part turn and scale about its joint. With the joint at (10, 0), a quarter turn
    // takes it to (0, 10); an origin of (10, -10) brings it back, and the offset comes on top.
    move.Origin = part.Joint + pose.Offset - move.ApplyToVector(part.Joint);
    posed = {posed.ToPixels * move, posed.Alpha * pose.Alpha};
  }
  const Pixel tint = Premultiply(coat.Tint, coat.Additive);
  // Painted in the order of the images, not of the family, so a child can lie behind its parent.
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& [toPixels, alpha] = posed_[i];
    if (alpha <= 0) continue;
    SpriteArt::Image& image = images[i];
    AddQuad(image.Region, kUnitBox, toPixels, image.Bounds,
            alpha == 1 ? tint : Premultiply(Faded(coat.Tint, alpha), coat.Additive));
    if (coat.Cover.A > 0)
      AddQuad(image.Silhouette(allowance_ == kUnlimitedAllowance), kUnitBox, toPixels, image.Bounds,
              Premultiply(Faded(coat.Cover, alpha), false));
  }
}

void Painter::PaintCutout(SpriteArt& art, const Box& source, const Box& box, const Coat& coat) {
  SpriteArt::Image& image = art.Images(CanvasScale(), allowance_)[0];
  // The picture covers only the inked bounds, so both ends are trimmed alike. With a source of
  // 0..30, ink at 10..20 and a box of 0..60, the whole picture lands on 20..40.
  const Box inked = source.Intersect(image.Bounds);
  if (inked.IsEmpty()) return;
  const Transform toPart = Mapping(image.Bounds, kUnitBox), toBox = Mapping(source, box);
  const Box part{toPart.Apply(inked.Min), toPart.Apply(inked.Max)},
      place{toBox.Apply(inked.Min), toBox.Apply(inked.Max)};
  AddQuad(image.Region, part, state_.ToPixels, place, Premultiply(coat.Tint, coat.Additive));
  if (coat.Cover.A > 0)
    AddQuad(image.Silhouette(allowance_ == kUnlimitedAllowance), part, state_.ToPixels, place,
            Premultiply(coat.Cover, false));
}

// Corners keep their size, sides stretch along one axis and the middle along both. A drawing 30
// wide with borders of 10, shown 100 wide, is cut at 0, 10, 20, 30 and laid at 0, 10, 90, 100, so
// its middle grows eightfold.
void Painter::PaintSliced(SpriteArt& art, const Box& box, const Coat& coat) {
  const auto& [left, top, right, bottom] = art.Borders;
  const Box& whole = art.Bounds;
  auto fromX = Edges(whole.Min.x, whole.Max.x, left, right), fromY = Edges(whole.Min.y, whole.Max.y, bottom, top);
  const auto toX = Edges(box.Min.x, box.Max.x, left, right), toY = Edges(box.Min.y, box.Max.y, bottom, top);
  // Borders that meet in the drawing still need a sliver between them to stretch.
  for (auto* edges : {&fromX, &fromY}) (*edges)[2] = std::max((*edges)[2], (*edges)[1] + 0.01f);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      PaintCutout(art, {{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}},
                  {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}}, coat);
    }
  }
}

}  // namespace engine
