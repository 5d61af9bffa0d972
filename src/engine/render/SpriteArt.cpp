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
// Each piece of a drawing is read and rasterised on its own, which costs as much as this many pixels.
constexpr int kPixelsPerPiece = 8'000;
// A size drawn that many frames before the atlas was emptied is still in sight, and is carried over.
constexpr std::uint64_t kRecentFrames = 4;
// Pixels at scale 1 of a size of a drawing that is let go of when it has waited unused, even with no other size to
// stand in: a smaller one costs little memory.
constexpr float kLargeArea = 512 * 512;

bool IsReady(const std::future<Rasteriser::Pictures>& ordered) {
  return ordered.valid() && ordered.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

const AtlasRegion& SpriteArt::Image::Silhouette(bool now) {
  if (White.Page || !Region.Page) return White;
  if (now || !Region.Page->Alone || !Rasteriser::Get().IsStarted()) return White = Atlas::Get().Copy(Region, true);
  // Such a copy would cost the frame the page faults of its new memory.
  if (!WhiteOrdered.valid()) {
    WhiteOrdered = Rasteriser::Get().Order(
        [page = std::shared_ptr<const AtlasPage>(Region.Page->shared_from_this())] {
          Bitmap white = page->Image;
          for (Pixel& pixel : white.Pixels) pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
          return Rasteriser::Pictures{{{}, std::move(white)}};
        },
        Rasteriser::Need::Now);
  } else if (WhiteOrdered.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    White = Atlas::Get().AddPadded(std::move(WhiteOrdered.get().front().Pixels));
  }
  return White;
}

SpriteArt::SpriteArt(std::string path, SvgDocument drawing)
    : Path(std::move(path)), drawing_(std::make_shared<const SvgDocument>(std::move(drawing))) {
  const Vec2 size{drawing_->Width, drawing_->Height};
  const Vec2 pivot = drawing_->Pivot.empty() ? size / 2.0f : Vec2{drawing_->Pivot[0], drawing_->Pivot[1]};
  Bounds = {{-pivot.x, pivot.y - size.y}, {size.x - pivot.x, pivot.y}};
  if (const auto& slice = drawing_->Slice; !slice.empty()) Borders = {slice[0], slice[1], slice[2], slice[3]};
  for (const auto& piece : drawing_->Pieces) {
    const Vec2 joint = piece.Pivot.empty() ? Vec2{0} : Vec2{piece.Pivot[0] - pivot.x, pivot.y - piece.Pivot[1]};
    Parts.push_back({piece.Id, joint, -1, piece.Hidden});
  }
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
  sizes_[kDrawnSize].Images.push_back({Bounds, {ownPage_.get(), {0, 0, side, side}}});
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

float SpriteArt::PixelsPerUnit(int size) const {
  return std::min(Atlas::Get().Scale() * static_cast<float>(1 << size) / (1 << kDrawnSize),
                  kLargestSide / std::max(drawing_->Width, drawing_->Height));
}

void SpriteArt::DropOutdated() {
  Atlas& atlas = Atlas::Get();
  if (generation_ == atlas.Generation() || (atlas.Carries(generation_) && !atlas.MayCarryNow())) return;
  const std::uint64_t outdated = std::exchange(generation_, atlas.Generation());
  if (ownPage_) {
    AtlasRegion& white = sizes_[kDrawnSize].Images[0].White;
    white = atlas.Carry(white, outdated);
    return;
  }
  if (!atlas.Carries(outdated)) {
    sizes_ = {};
    return;
  }
  // What has just been in sight; the rest would only fill the new atlas again. Orders stand, being of the same scale.
  for (Size& size : sizes_) {
    if (size.Drawn + kRecentFrames < atlas.Frame()) size.Images.clear();
    for (Image& image : size.Images) {
      const bool whole = !image.Region.Page || (image.Region = atlas.Carry(image.Region, outdated)).Page;
      image.White = atlas.Carry(image.White, outdated);
      if (!whole) {
        size.Images.clear();
        break;
      }
    }
  }
}

void SpriteArt::OrderAhead(float scale, Rasteriser::Need need) {
  if (!Rasteriser::Get().IsStarted() || !drawing_) return;
  DropOutdated();
  const int size = SizeFor(scale);
  if (!Has(size) && !sizes_[size].Ordered.valid()) Order(size, need);
}

void SpriteArt::Order(int size, Rasteriser::Need need) {
  sizes_[size].Ordered = Rasteriser::Get().Order(drawing_, PixelsPerUnit(size), need);
  sizes_[size].OrderedOn = Atlas::Get().Frame();
}

std::span<SpriteArt::Image> SpriteArt::Images(float scale, int& allowance) {
  DropOutdated();
  const int wanted = ownPage_ ? kDrawnSize : SizeFor(scale);
  if (Has(wanted)) return Drawn(wanted);
  if (allowance == kUnlimitedAllowance) return Make(wanted);

  int standIn = kSizes - 1;
  while (standIn >= 0 && !Has(standIn)) --standIn;
  if (standIn < 0) {
    const Vec2 pixels = Bounds.Size() * PixelsPerUnit(kDrawnSize);
    const int cost = static_cast<int>(pixels.x * pixels.y) + kPixelsPerPiece * static_cast<int>(Parts.size());
    if (cost <= allowance) {
      allowance -= cost;
      Make(standIn = kDrawnSize);
    }
  }
  if (standIn != wanted && !sizes_[wanted].Ordered.valid()) Order(wanted, Rasteriser::Need::Now);
  // Nothing of it is made, and the frame has had its share: it shows a frame or two later, when the thread has it.
  // A small stand-in is no bargain: it still reads the whole drawing, which is most of what a small size costs.
  if (standIn < 0) {
    blank_.resize(std::max<std::size_t>(Parts.size(), 1));
    return blank_;
  }
  return Drawn(standIn);
}

bool SpriteArt::Has(int size) {
  auto& ordered = sizes_[size].Ordered;
  if (IsReady(ordered)) Store(size, ordered.get());
  return !sizes_[size].Images.empty();
}

std::span<SpriteArt::Image> SpriteArt::Drawn(int size) {
  sizes_[size].Drawn = Atlas::Get().Frame();
  return sizes_[size].Images;
}

std::span<SpriteArt::Image> SpriteArt::Make(int size) {
  sizes_[size].Ordered = {};
  Store(size, Rasteriser::Rasterise(*drawing_, PixelsPerUnit(size)));
  return Drawn(size);
}

void SpriteArt::Store(int size, Rasteriser::Pictures&& pictures) {
  for (auto& [at, pixels] : pictures) {
    sizes_[size].Images.push_back({{Bounds.Min + at.Min * Bounds.Size(), Bounds.Min + at.Max * Bounds.Size()},
                                   Atlas::Get().AddPadded(std::move(pixels))});
  }
}

void SpriteArt::LetGoOfIdle(std::uint64_t frames) {
  Atlas& atlas = Atlas::Get();
  if (!drawing_ || generation_ != atlas.Generation()) return;
  for (Size& size : sizes_) {
    if (size.Drawn + frames > atlas.Frame()) continue;
    const auto alone = [](const Image& image) { return image.Region.Page && image.Region.Page->Alone; };
    if (std::ranges::none_of(size.Images, alone)) continue;
    for (const Image& image : size.Images) {
      atlas.Release(image.Region);
      atlas.Release(image.White);
    }
    size.Images.clear();
  }
  LetGoOfWaiting(frames);
}

void SpriteArt::LetGoOfWaiting(std::uint64_t frames) {
  const std::uint64_t now = Atlas::Get().Frame();
  const float largeArea = kLargeArea * Atlas::Get().Scale() * Atlas::Get().Scale();
  // Without a size in the atlas to stand in, a small picture waiting is what keeps the drawing's first showing cheap.
  const bool standIn = std::ranges::any_of(sizes_, [](const Size& size) { return !size.Images.empty(); });
  for (int i = 0; i < kSizes; ++i) {
    Size& size = sizes_[i];
    if (std::max(size.Drawn, size.OrderedOn) + frames > now || !IsReady(size.Ordered)) continue;
    const Vec2 pixels = Bounds.Size() * PixelsPerUnit(i);
    if (!standIn && pixels.x * pixels.y <= largeArea) continue;
    // Freed on the thread, as a large one takes a while.
    Rasteriser::Get().Discard(std::make_shared<std::future<Rasteriser::Pictures>>(std::move(size.Ordered)));
  }
}

void SpriteArt::SetPixels(const Bitmap& picture) {
  if (!ownPage_) return;
  const int side = ownPage_->Width;
  const PixelRect shared{0, 0, std::min(side, picture.Width), std::min(side, picture.Height)};
  for (int y = 0; y < shared.Height; ++y) std::copy_n(&picture.At(0, y), shared.Width, &ownPage_->Image.At(0, y));
  ownPage_->Changed.assign(1, {0, 0, side, side});
}

}  // namespace engine
