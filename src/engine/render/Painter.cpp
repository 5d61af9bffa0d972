// The painter's state, and the triangles that everything comes down to.

#include "engine/render/Painter.h"

#include <algorithm>

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

// A popup's text, outlines included, is a few hundred glyphs, each of about 30 microseconds the first time. Shown over
// a few frames of its opening, it costs none of them more than a millisecond or two.
constexpr int kGlyphsPerPicture = 48;

// Maps all four corners, since under a rotation any of them may be the outermost.
template <class Map>
Box BoundsOf(const Box& box, Map map) {
  const Vec2 first = map(box.Min);
  Box bounds{first, first};
  for (const Vec2& corner : {Vec2{box.Max.x, box.Min.y}, box.Max, Vec2{box.Min.x, box.Max.y}})
    bounds.Include(map(corner));
  return bounds;
}

// Written so that a NaN comes out as 0.
std::uint8_t ToByte(float channel) {
  // Adding a half rounds right for the positive values that reach the cast.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255 + 0.5f) : 0;
}

// The point at `t` of the way from a to b, with its tint and page position mixed alike, so that a
// cut edge looks as it did before the cut.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
  const auto mix = [t](float from, float to) { return from + (to - from) * t; };
  const auto channel = [&](std::uint8_t Pixel::*of) { return ToByte(mix(a.Tint.*of, b.Tint.*of) / 255); };
  return {mix(a.x, b.x),
          mix(a.y, b.y),
          {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)},
          mix(a.u, b.u),
          mix(a.v, b.v)};
}

}  // namespace

void Painter::Begin(int width, int height, Vec2 canvas, Color background, int allowance) {
  const Vec2 size(width, height);
  // Canvas y points up and pixel y points down. For a canvas 1000 high drawn 500 pixels high, y =
  // 0 goes to pixel 500 and y = 1000 to pixel 0.
  canvasToPixels_ = {{size.x / canvas.x, 0}, {0, -size.y / canvas.y}, {0, size.y}};
  pixelsPerCanvasUnit_ = size.y / canvas.y;
  allowance_ = allowance;
  glyphAllowance_ = allowance == kUnlimitedAllowance ? kUnlimitedAllowance : kGlyphsPerPicture;
  state_ = {canvasToPixels_, canvasToPixels_, 1, {Vec2{0}, size}, 0};
  list_.Width = width;
  list_.Height = height;
  list_.Background = Premultiply(background, false);
  // Vertices and Indices keep their size, so that later pictures reuse the memory.
  list_.Batches.clear();
}

void Painter::SetView(const Transform& view) { state_.ToPixels = state_.View = canvasToPixels_ * view; }

// The clip is an upright box in pixels, so a turned box clips to its bounds, not to its own sides.
// It can only shrink the clip already in force.
void Painter::ClipTo(const Box& box) {
  state_.Clip = state_.Clip.Intersect(BoundsOf(box, [this](Vec2 point) { return state_.ToPixels.Apply(point); }));
}

// Stores a half plane in pixels, so a later change of transform doesn't move it. With y up on the
// canvas, a line running right gives along = (1, 0) and the normal (0, -1), which points up the
// screen, to the line's left.
void Painter::KeepLeftOf(Vec2 from, Vec2 to) {
  const Transform& map = state_.ToPixels;
  const Vec2 along = map.ApplyToVector(to - from);
  // True when the map flips the plane, as the plain canvas map does; left and right then change
  // places in pixels.
  const bool mirrored = map.X.x * map.Y.y < map.X.y * map.Y.x;
  const Vec2 normal = mirrored ? Vec2{along.y, -along.x} : Vec2{-along.y, along.x};
  // The state holds only a count of cuts, so entries past that count are dropped before the new
  // one goes in.
  cuts_.resize(state_.Cuts++);
  cuts_.push_back({normal, Dot(normal, map.Apply(from))});
}

// Under a rotation this takes in more than can be seen, but never less.
Box Painter::VisibleBox() const {
  return BoundsOf(state_.Clip, [this](Vec2 pixel) { return state_.ToPixels.Unapply(pixel); });
}

// The longer of the two axes, so a picture stretched one way is measured by its larger scale.
float Painter::PixelsPerUnit() const {
  const Transform& map = state_.ToPixels;
  return std::sqrt(std::max(Dot(map.X, map.X), Dot(map.Y, map.Y)));
}

Vec2 Painter::Snap(Vec2 point) const {
  const Vec2 pixel = state_.ToPixels.Apply(point);
  return state_.ToPixels.Unapply({std::round(pixel.x), std::round(pixel.y)});
}

void Painter::DrawRegion(const AtlasRegion& region, const Box& box, Color color) {
  AddQuad(region, kUnitBox, state_.ToPixels, box, Premultiply(color, false));
}

void Painter::FillRect(const Box& box, Color color) { DrawRegion(Atlas::Get().White(), box, color); }

Pixel Painter::Premultiply(Color color, bool additive) const {
  const float alpha = std::min(color.A * state_.Alpha, 1.0f);
  // Additive colours keep their channels but have an alpha of 0, which makes the blending add them
  // to what is there.
  return {ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha), ToByte(additive ? 0 : alpha)};
}

// `at` runs from 0 to 1 with y up, while page rows run down. For the area {10, 20, 30, 40} on a
// page of 100 by 100, (0, 0) is the lower left, at (0.1, 0.6).
Vec2 Painter::TexturePoint(const AtlasRegion& region, Vec2 at) {
  const PixelRect& area = region.Area;
  return (Vec2(area.X, area.Y) + Vec2{at.x, 1 - at.y} * Vec2(area.Width, area.Height)) /
         Vec2(region.Page->Width, region.Page->Height);
}

void Painter::AddQuad(const AtlasRegion& region, const Box& part, const Transform& toPixels, const Box& box,
                      Pixel tint) {
  // Tested before TexturePoint(), which reads the page's size. A tint with no alpha but some
  // colour still draws, as light.
  if (!region.Page || tint == Pixel{}) return;
  const Vec2 from = TexturePoint(region, part.Min), to = TexturePoint(region, part.Max);
  const Vec2 a = toPixels.Apply(box.Min), across = toPixels.X * (box.Max.x - box.Min.x);
  const Vec2 d = a + toPixels.Y * (box.Max.y - box.Min.y), b = a + across, c = d + across;
  const Vertex quad[] = {{a.x, a.y, tint, from.x, from.y},
                         {b.x, b.y, tint, to.x, from.y},
                         {c.x, c.y, tint, to.x, to.y},
                         {d.x, d.y, tint, from.x, to.y}};
  AddClipped(*region.Page, quad);
}

// Cuts a convex polygon by one line after another, each cut working on what the last one left. The
// polygon must have at least one corner.
void Painter::AddClipped(AtlasPage& page, std::span<const Vertex> polygon) {
  Box bounds{{polygon[0].x, polygon[0].y}, {polygon[0].x, polygon[0].y}};
  for (const Vertex& vertex : polygon.subspan(1)) bounds.Include({vertex.x, vertex.y});
  const Box& clip = state_.Clip;
  if (bounds.Intersect(clip).IsEmpty()) return;

  int turn = 0;
  const auto cut = [&](const HalfPlane& plane) {
    // The two buffers take turns, because the polygon being read lies in the one that the last cut
    // filled.
    std::vector<Vertex>& kept = clipped_[turn ^= 1];
    kept.clear();
    const auto depth = [&](const Vertex& vertex) { return Dot(plane.Normal, {vertex.x, vertex.y}) - plane.Distance; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vertex &here = polygon[i], &next = polygon[(i + 1) % polygon.size()];
      const float inHere = depth(here), inNext = depth(next);
      if (inHere >= 0) kept.push_back(here);
      // With depths 3 and -1 the new corner is 3 / 4 of the way along. A corner right on the line
      // has depth 0 and is kept once, without a second one beside it.
      if (inHere * inNext < 0) kept.push_back(Between(here, next, inHere / (inHere - inNext)));
    }
    polygon = kept;
  };
  // Only the sides that the bounds cross need a cut. For the upper limits both sides are negated:
  // x <= 100 becomes -x >= -100.
  if (bounds.Min.x < clip.Min.x) cut({{1, 0}, clip.Min.x});
  if (bounds.Min.y < clip.Min.y) cut({{0, 1}, clip.Min.y});
  if (bounds.Max.x > clip.Max.x) cut({{-1, 0}, -clip.Max.x});
  if (bounds.Max.y > clip.Max.y) cut({{0, -1}, -clip.Max.y});
  for (std::size_t i = 0; i < state_.Cuts; ++i) cut(cuts_[i]);
  if (polygon.size() >= 3) AddPolygon(page, polygon);
}

// The polygon must be convex, as it is split into a fan from its first corner: four corners give 0
// 1 2 and 0 2 3.
void Painter::AddPolygon(AtlasPage& page, std::span<const Vertex> polygon) {
  auto& batches = list_.Batches;
  // Only the latest batch is added to, even if an earlier one has the same page, since drawing
  // order decides what covers what.
  if (batches.empty() || batches.back().Page != &page) {
    const DrawList::Batch last = batches.empty() ? DrawList::Batch{} : batches.back();
    batches.push_back({&page, last.FirstVertex + last.VertexCount, 0, last.FirstIndex + last.IndexCount, 0});
  }
  DrawList::Batch& batch = batches.back();
  const int corners = static_cast<int>(polygon.size());
  const int vertexAt = batch.FirstVertex + batch.VertexCount, indexAt = batch.FirstIndex + batch.IndexCount;
  // Grows to twice what is needed, so that it happens seldom. Three indices to a vertex are always
  // enough, as a fan of n corners takes 3 * (n - 2).
  if (vertexAt + corners > std::ssize(list_.Vertices)) {
    list_.Vertices.resize(2 * (vertexAt + corners));
    list_.Indices.resize(3 * list_.Vertices.size());
  }
  std::ranges::copy(polygon, &list_.Vertices[vertexAt]);
  int* index = &list_.Indices[indexAt];
  for (int i = 2; i < corners; ++i) {
    *index++ = batch.VertexCount;
    *index++ = batch.VertexCount + i - 1;
    *index++ = batch.VertexCount + i;
  }
  batch.VertexCount += corners;
  batch.IndexCount += 3 * (corners - 2);
}

}  // namespace engine
