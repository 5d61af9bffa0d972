#include "engine/render/Atlas.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/render/Rasteriser.h"

namespace engine {
namespace {

constexpr int kPageSide = 4096;
constexpr int kColumnWidth = 8;
// Backdrops get a page each; they would only crowd out the small things that need to share one.
constexpr int kLargestSharedArea = 512 * 512;
// At scale 1. Past it, the atlas starts again with whatever is still being drawn.
constexpr float kPixelBudget = 20e6f;
// What is in sight after an emptying is copied over in these frames, this much in each; copying it all at once took
// 15 to 26 ms.
constexpr std::uint64_t kFramesToCarry = 30;
constexpr int kCarriedPerFrame = 500'000;

// Sprites may outlive a run, so no two atlases ever share a generation.
std::uint64_t NextGeneration() {
  static std::uint64_t last = 0;
  return ++last;
}

}  // namespace

Atlas& Atlas::Get() { return PerRun<Atlas>(); }

Atlas::Atlas() : generation_(NextGeneration()) {}

AtlasRegion Atlas::AddPadded(Bitmap padded) {
  if (padded.Pixels.empty()) return {};
  return Place(std::move(padded));
}

AtlasRegion Atlas::AddCoverage(int width, int height, std::span<const std::uint8_t> coverage) {
  if (width <= 0 || height <= 0) return {};
  Bitmap padded{width + 2, height + 2};
  for (int y = 0; y < height; ++y) {
    std::ranges::transform(coverage.subspan(static_cast<std::size_t>(y) * width, width), &padded.At(1, y + 1),
                           [](std::uint8_t c) {
                             return Pixel{c, c, c, c};
                           });
  }
  return Place(std::move(padded));
}

void Atlas::Release(const AtlasRegion& region) {
  if (!region.Page || !region.Page->Alone) return;
  const auto page = std::ranges::find(pages_, region.Page, &std::shared_ptr<AtlasPage>::get);
  if (page == pages_.end()) return;
  Rasteriser::Get().Discard(std::move(*page));
  pages_.erase(page);
}

const AtlasRegion& Atlas::White() {
  if (!white_.Page) white_ = Add(Bitmap{2, 2, {255, 255, 255, 255}});
  return white_;
}

const AtlasRegion& Atlas::Band() {
  if (band_.Page) return band_;
  Bitmap band{2, 14, {255, 255, 255, 255}};
  for (int x = 0; x < band.Width; ++x) band.At(x, 0) = band.At(x, band.Height - 1) = {};
  return band_ = Add(band);
}

void Atlas::Prepare(float scale) {
  ++frame_;
  // Freeing many pages at once takes longer than a frame has.
  const auto discard = [](auto& pages) {
    if (!pages.empty()) Rasteriser::Get().Discard(std::make_shared<decltype(pages_)>(std::move(pages)));
    pages.clear();
  };
  if (frame_ > carriedUntil_) discard(carried_);
  carryRoom_ = static_cast<int>(kCarriedPerFrame * std::max(1.0f, scale * scale));
  // What the pages hold, rows of shared pages that are only partly used included: that is the memory that it costs.
  std::size_t held = 0;
  for (const auto& page : pages_) held += page->Image.Pixels.size();
  const bool overgrown = static_cast<float>(held) > kPixelBudget * std::max(1.0f, scale * scale);
  if (scale == scale_ && !overgrown) return;

  discard(carried_);
  // At another scale, every picture has to be made again.
  const bool carry = scale == scale_;
  std::vector<std::shared_ptr<AtlasPage>> carried;
  if (carry) carried = std::move(pages_);
  discard(pages_);
  const std::uint64_t frame = frame_, generation = generation_;
  *this = Atlas{};
  scale_ = scale;
  frame_ = frame;
  carried_ = std::move(carried);
  carryRoom_ = static_cast<int>(kCarriedPerFrame * std::max(1.0f, scale * scale));
  carriedGeneration_ = carry ? generation : 0;
  carriedUntil_ = frame + kFramesToCarry - 1;
}

bool Atlas::Carries(std::uint64_t generation) const {
  return generation == carriedGeneration_ && frame_ <= carriedUntil_;
}

AtlasRegion Atlas::Carry(const AtlasRegion& region, std::uint64_t generation) {
  if (!Carries(generation) || !region.Page) return {};
  const auto page = std::ranges::find(carried_, region.Page, &std::shared_ptr<AtlasPage>::get);
  if (page == carried_.end()) return {};
  if (region.Page->Alone) {
    pages_.push_back(std::move(*page));
    carried_.erase(page);
    return region;
  }
  const PixelRect& area = region.Area;
  carryRoom_ -= area.Width * area.Height;
  return Place(region.Page->Image.Crop({area.X - 1, area.Y - 1, area.Width + 2, area.Height + 2}));
}

AtlasRegion Atlas::Place(Bitmap padded) {
  const auto [page, area] = Reserve(padded.Width, padded.Height);
  Bitmap& image = page->Image;
  if (page->Alone) {
    image = std::move(padded);
  } else {
    image.Height = std::max(image.Height, area.Y + area.Height);
    image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
    image.Paste(padded, area.X, area.Y);
  }
  page->Changed.push_back(area);
  return {page, {area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2}};
}

AtlasRegion Atlas::Reserve(int width, int height) {
  const auto addPage = [this](int pageWidth, int pageHeight) {
    AtlasPage* page = pages_.emplace_back(std::make_shared<AtlasPage>()).get();
    page->Width = page->Image.Width = pageWidth;
    page->Height = pageHeight;
    return page;
  };
  if (static_cast<float>(width * height) > kLargestSharedArea * scale_ * scale_ ||
      std::max(width, height) > kPageSide) {
    AtlasPage* page = addPage(width, height);
    page->Alone = true;
    return {page, {0, 0, width, height}};
  }

  const int columns = (width + kColumnWidth - 1) / kColumnWidth;
  int column = 0;
  int top = kPageSide;
  for (int first = 0; first + columns <= std::ssize(skyline_); ++first) {
    if (skyline_[first] >= top) continue;
    const int level = *std::max_element(&skyline_[first], &skyline_[first] + columns);
    if (level < top) std::tie(column, top) = std::pair{first, level};
  }
  if (top + height > kPageSide) {
    shared_ = addPage(kPageSide, kPageSide);
    // Untouched rows cost no memory, and the page never has to be moved.
    shared_->Image.Pixels.reserve(static_cast<std::size_t>(kPageSide) * kPageSide);
    skyline_.assign(kPageSide / kColumnWidth, 0);
    column = top = 0;
  }
  std::fill_n(&skyline_[column], columns, top + height);
  return {shared_, {column * kColumnWidth, top, width, height}};
}

}  // namespace engine
