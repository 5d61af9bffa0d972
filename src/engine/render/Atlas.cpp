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
// At scale 1. Past it, the atlas starts again with whatever is still being drawn. Its old pages are kept beside the new
// ones while that is carried over, so this is what the memory's peak turns on: 20 million pixels, emptied 3 times over
// eight stages, took the game to 160 to 180 MB. What is in sight is about 5 million; less than this, and the atlas
// would be emptied ever more often.
constexpr float kPixelBudget = 8e6f;
// What is in sight after an emptying is copied over in these frames, this much in each; copying it all at once took
// 15 to 26 ms.
constexpr std::uint64_t kFramesToCarry = 30;
constexpr int kCarriedPerFrame = 500'000;
// Rows of a shared page are made ready this far ahead of those in use (4 MB), so that the game's thread takes no page
// faults as it puts pictures on them: those cost more than the copying.
constexpr int kRowsReadyAhead = 256;
// Pictures are carried over only while the next this many rows are ready. Most pictures are less tall.
constexpr int kRowsReadyToCarry = 128;

std::shared_ptr<AtlasPage> MakeSharedPage() {
  auto page = std::make_shared<AtlasPage>();
  page->Width = page->Image.Width = kPageSide;
  page->Height = kPageSide;
  // Untouched rows cost no memory, and the page never has to be moved.
  page->Image.Pixels.reserve(static_cast<std::size_t>(kPageSide) * kPageSide);
  return page;
}

void Populate(std::shared_ptr<AtlasPage> page, int firstRow, int rows) {
  const auto rowBytes = static_cast<std::size_t>(page->Width) * sizeof(Pixel);
  const std::span<std::byte> memory{reinterpret_cast<std::byte*>(page->Image.Pixels.data()), rowBytes * page->Height};
  Rasteriser::Get().Populate(memory.subspan(rowBytes * firstRow, rowBytes * rows),
                             [page = std::move(page), ready = firstRow + rows] { page->ReadyRows = ready; });
}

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
  std::shared_ptr<AtlasPage> spare = std::move(spare_);
  *this = Atlas{};
  spare_ = std::move(spare);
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
  // Put in since the emptying, as a picture from the rasteriser's thread can be while the rest waits to be carried.
  if (std::ranges::find(pages_, region.Page, &std::shared_ptr<AtlasPage>::get) != pages_.end()) return region;
  if (!Carries(generation) || !region.Page) return {};
  const auto page = std::ranges::find(carried_, region.Page, &std::shared_ptr<AtlasPage>::get);
  if (page == carried_.end()) return {};
  if (region.Page->Alone) {
    pages_.push_back(std::move(*page));
    carried_.erase(page);
    return region;
  }
  carryRoom_ -= region.Area.Width * region.Area.Height;
  return Copy(region);
}

AtlasRegion Atlas::Copy(const AtlasRegion& region, bool whiten) {
  if (!region.Page) return {};
  const PixelRect& area = region.Area;
  const AtlasRegion copy = Place(region.Page->Image, {area.X - 1, area.Y - 1, area.Width + 2, area.Height + 2});
  if (whiten) {
    const PixelRect& into = copy.Area;
    Bitmap& image = copy.Page->Image;
    for (int y = into.Y - 1; y <= into.Y + into.Height; ++y) {
      for (Pixel& pixel : std::span{&image.At(into.X - 1, y), static_cast<std::size_t>(into.Width) + 2}) {
        pixel = {pixel.a, pixel.a, pixel.a, pixel.a};
      }
    }
  }
  return copy;
}

AtlasRegion Atlas::Place(Bitmap padded) {
  const auto [page, area] = Reserve(padded.Width, padded.Height);
  if (page->Alone) {
    page->Image = std::move(padded);
  } else {
    RowsFor(*page, area).Paste(padded, area.X, area.Y);
  }
  page->Changed.push_back(area);
  return {page, {area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2}};
}

AtlasRegion Atlas::Place(const Bitmap& source, PixelRect padded) {
  const auto [page, area] = Reserve(padded.Width, padded.Height);
  if (page->Alone) {
    page->Image = source.Crop(padded);
  } else {
    RowsFor(*page, area).Paste(source, padded, area.X, area.Y);
  }
  page->Changed.push_back(area);
  return {page, {area.X + 1, area.Y + 1, area.Width - 2, area.Height - 2}};
}

Bitmap& Atlas::RowsFor(AtlasPage& page, const PixelRect& area) {
  Bitmap& image = page.Image;
  image.Height = std::max(image.Height, area.Y + area.Height);
  image.Pixels.resize(static_cast<std::size_t>(image.Width) * image.Height);
  ReadyRows();
  return image;
}

AtlasRegion Atlas::Reserve(int width, int height) {
  if (static_cast<float>(width * height) > kLargestSharedArea * scale_ * scale_ ||
      std::max(width, height) > kPageSide) {
    AtlasPage* page = pages_.emplace_back(std::make_shared<AtlasPage>()).get();
    page->Width = page->Image.Width = width;
    page->Height = height;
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
    shared_ = StartSharedPage();
    skyline_.assign(kPageSide / kColumnWidth, 0);
    column = top = 0;
  }
  std::fill_n(&skyline_[column], columns, top + height);
  return {shared_, {column * kColumnWidth, top, width, height}};
}

AtlasPage* Atlas::StartSharedPage() {
  if (!spare_) {
    spare_ = MakeSharedPage();
    Populate(spare_, 0, kRowsReadyAhead);
  }
  AtlasPage* page = pages_.emplace_back(std::move(spare_)).get();
  readyRows_ = kRowsReadyAhead;
  spare_ = MakeSharedPage();
  Populate(spare_, 0, kRowsReadyAhead);
  return page;
}

void Atlas::ReadyRows() {
  const int wanted = std::min(shared_->Image.Height + kRowsReadyAhead, kPageSide);
  if (wanted - readyRows_ < kRowsReadyAhead / 2) return;
  Populate(shared_->shared_from_this(), readyRows_, wanted - readyRows_);
  readyRows_ = wanted;
}

bool Atlas::RoomIsReady() const {
  const bool fits = shared_ && shared_->Image.Height + kRowsReadyToCarry <= kPageSide;
  const AtlasPage* next = fits ? shared_ : spare_.get();
  return !next || next->ReadyRows >= (fits ? next->Image.Height : 0) + kRowsReadyToCarry;
}

}  // namespace engine
