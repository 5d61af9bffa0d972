#include "engine/render/SpriteArt.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// A picture may be stretched this much before the next size is used.
constexpr float kStretch = 1.15f;
// No drawing is enlarged much beyond a screenful of pixels, or beyond what a texture can be.
constexpr float kLargestArea = 1.1e6f;
constexpr float kLargestSide = 8000;
// Above this many pixels it pays to find a part's ink in a small picture first.
constexpr int kProbedArea = 120 * 120;
constexpr int kProbeShrink = 3;

// The bounds of the ink and one clear pixel round it, which smooths the edge.
PixelRect WithMargin(const Bitmap& picture) {
  const PixelRect ink = picture.InkBounds();
  if (ink.IsEmpty()) return {};
  const int left = std::max(ink.X - 1, 0), top = std::max(ink.Y - 1, 0);
  return {left, top, std::min(ink.X + ink.Width + 1, picture.Width) - left,
          std::min(ink.Y + ink.Height + 1, picture.Height) - top};
}

Box Fractions(PixelRect area, int width, int height) {
  const Vec2 whole(width, height);
  return {Vec2(area.X, area.Y) / whole, Vec2(area.X + area.Width, area.Y + area.Height) / whole};
}

}  // namespace

const AtlasRegion& SpriteArt::Image::Silhouette() {
  if (White.Page || !Region.Page) return White;
  Bitmap picture = Region.Page->Image.Crop(Region.Area);
  for (Pixel& pixel : picture.Pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
  return White = Atlas::Get().Add(picture);
}

SpriteArt::SpriteArt(std::string path, SvgDocument drawing) : Path(std::move(path)), drawing_(std::move(drawing)) {
  const Vec2 size{drawing_->Width, drawing_->Height};
  const Vec2 pivot = drawing_->Pivot.empty() ? size / 2.0f : Vec2{drawing_->Pivot[0], drawing_->Pivot[1]};
  Bounds = {{-pivot.x, pivot.y - size.y}, {size.x - pivot.x, pivot.y}};
  if (const auto& slice = drawing_->Slice; !slice.empty()) Borders = {slice[0], slice[1], slice[2], slice[3]};
  for (const auto& piece : drawing_->Pieces) {
    const Vec2 joint = piece.Pivot.empty() ? Vec2{0} : Vec2{piece.Pivot[0] - pivot.x, pivot.y - piece.Pivot[1]};
    Parts.push_back({piece.Id, joint, -1, piece.Hidden});
  }
  inks_.resize(Parts.size());
  OrderParts();
}

SpriteArt::SpriteArt(int side, Vec2 pivot)
    : Bounds{-pivot * Vec2(side), (1.0f - pivot) * Vec2(side)},
      Parts(1),
      ParentsFirst{0},
      ownPage_(std::make_shared<AtlasPage>()) {
  ownPage_->Width = ownPage_->Height = side;
  ownPage_->Smooth = false;
  ownPage_->Image = Bitmap{side, side};
  ownPage_->Changed = {{0, 0, side, side}};
  sizes_[kDrawnSize] = {{Bounds, {ownPage_.get(), {0, 0, side, side}}}};
}

void SpriteArt::OrderParts() {
  for (int i = 0; i < std::ssize(Parts); ++i) {
    const std::string& parent = drawing_->Pieces[i].Parent;
    if (!parent.empty() && (Parts[i].Parent = FindPart(parent)) < 0) {
      throw std::runtime_error("the part " + Parts[i].Id + " follows " + parent + ", which is no part");
    }
    if (parent.empty()) ParentsFirst.push_back(i);
  }
  for (std::size_t next = 0; next < ParentsFirst.size(); ++next) {
    for (int i = 0; i < std::ssize(Parts); ++i) {
      if (Parts[i].Parent == ParentsFirst[next]) ParentsFirst.push_back(i);
    }
  }
  if (ParentsFirst.size() != Parts.size()) throw std::runtime_error("some parts follow each other in a circle");
}

int SpriteArt::FindPart(std::string_view id) const {
  const auto found = std::ranges::find(Parts, id, &Part::Id);
  return found == Parts.end() ? -1 : static_cast<int>(found - Parts.begin());
}

int SpriteArt::SizeFor(float scale) const {
  const float area = Bounds.Size().x * Bounds.Size().y;
  int size = 0;
  for (float factor = 1.0f / (1 << kDrawnSize); size + 1 < kSizes && factor * kStretch < scale; factor *= 2, ++size) {
    if (size >= kDrawnSize && area * 4 * factor * factor > kLargestArea) break;
  }
  return size;
}

std::span<SpriteArt::Image> SpriteArt::Images(float scale, int& allowance) {
  const Atlas& atlas = Atlas::Get();
  if (std::exchange(generation_, atlas.Generation()) != atlas.Generation()) {
    if (ownPage_) sizes_[kDrawnSize][0].White = {};
    if (drawing_) sizes_ = {};
  }
  if (ownPage_) return sizes_[kDrawnSize];

  int size = SizeFor(scale);
  if (!sizes_[size].empty()) return sizes_[size];
  const auto largest = std::find_if(sizes_.rbegin(), sizes_.rend(), [](const auto& made) { return !made.empty(); });
  if (largest != sizes_.rend() && allowance <= 0) return *largest;
  // What first appears small is usually popping up.
  if (largest == sizes_.rend() && allowance <= 1) size = std::max(size, kDrawnSize);
  --allowance;
  const float pixelsPerUnit = std::min(atlas.Scale() * static_cast<float>(1 << size) / (1 << kDrawnSize),
                                       kLargestSide / std::max(drawing_->Width, drawing_->Height));
  for (int part = 0; part < std::ssize(Parts); ++part) sizes_[size].push_back(Rasterise(part, pixelsPerUnit));
  return sizes_[size];
}

SpriteArt::Image SpriteArt::Rasterise(int part, float pixelsPerUnit) {
  const int width = std::max(1, static_cast<int>(std::lround(drawing_->Width * pixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(drawing_->Height * pixelsPerUnit)));
  const PixelRect window = FindWindow(part, width, height);
  const Bitmap picture = drawing_->Rasterise(drawing_->Pieces[part], width, height, window);
  const PixelRect ink = WithMargin(picture);
  if (ink.IsEmpty()) return {};
  const Box at = Fractions({window.X + ink.X, window.Y + ink.Y, ink.Width, ink.Height}, width, height);
  const Vec2 size = Bounds.Size();
  return {{Bounds.Min + Vec2{at.Min.x, 1 - at.Max.y} * size, Bounds.Min + Vec2{at.Max.x, 1 - at.Min.y} * size},
          Atlas::Get().Add(picture.Crop(ink))};
}

PixelRect SpriteArt::FindWindow(int part, int width, int height) {
  if (!inks_[part] && Parts.size() > 1 && width * height > kProbedArea) {
    const PixelRect small{0, 0, width / kProbeShrink + 1, height / kProbeShrink + 1};
    const PixelRect ink = WithMargin(drawing_->Rasterise(drawing_->Pieces[part], small.Width, small.Height, small));
    if (!ink.IsEmpty()) inks_[part] = Fractions(ink, small.Width, small.Height);
  }
  const Box ink = inks_[part].value_or(kUnitBox);
  const Vec2 from = ink.Min * Vec2(width, height), to = ink.Max * Vec2(width, height);
  const int left = std::max(static_cast<int>(from.x) - 1, 0), top = std::max(static_cast<int>(from.y) - 1, 0);
  return {left, top, std::min(static_cast<int>(to.x) + 2, width) - left,
          std::min(static_cast<int>(to.y) + 2, height) - top};
}

void SpriteArt::SetPixels(const Bitmap& picture) {
  if (!ownPage_) return;
  const int side = ownPage_->Width;
  const PixelRect shared{0, 0, std::min(side, picture.Width), std::min(side, picture.Height)};
  for (int y = 0; y < shared.Height; ++y) std::copy_n(&picture.At(0, y), shared.Width, &ownPage_->Image.At(0, y));
  ownPage_->Changed.assign(1, {0, 0, side, side});
}

}  // namespace engine
