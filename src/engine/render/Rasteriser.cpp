#include "engine/render/Rasteriser.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/base/PerRun.h"
#include "engine/platform/SdlThreads.h"

namespace engine {
namespace {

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

// A window of the whole picture that holds the piece.
PixelRect FindWindow(const SvgDocument& drawing, const SvgDocument::Piece& piece, int width, int height) {
  const PixelRect whole{0, 0, width, height};
  if (drawing.Pieces.size() == 1 || width * height <= kProbedArea) return whole;
  const PixelRect probe{0, 0, width / kProbeShrink + 1, height / kProbeShrink + 1};
  const PixelRect ink = WithMargin(drawing.Rasterise(piece, probe.Width, probe.Height, probe));
  if (ink.IsEmpty()) return whole;
  const int left = ink.X * width / probe.Width, top = ink.Y * height / probe.Height;
  return {left, top, std::min((ink.X + ink.Width) * width / probe.Width + 1, width) - left,
          std::min((ink.Y + ink.Height) * height / probe.Height + 1, height) - top};
}

// Faults in the whole pages that lie within `memory`, without changing what they hold. Older kernels can't; the game's
// thread then takes the faults as it writes.
void PopulateNow(std::span<std::byte> memory) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = (reinterpret_cast<std::uintptr_t>(memory.data()) + page - 1) / page * page;
  const auto last = (reinterpret_cast<std::uintptr_t>(memory.data() + memory.size())) / page * page;
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_POPULATE_WRITE);
}

}  // namespace

Rasteriser& Rasteriser::Get() { return PerRun<Rasteriser>(); }

Rasteriser::Pictures Rasteriser::Rasterise(const SvgDocument& drawing, float pixelsPerUnit) {
  const int width = std::max(1, static_cast<int>(std::lround(drawing.Width * pixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(drawing.Height * pixelsPerUnit)));
  const Vec2 whole(width, height);
  Pictures pictures;
  for (const SvgDocument::Piece& piece : drawing.Pieces) {
    const PixelRect window = FindWindow(drawing, piece, width, height);
    const Bitmap pixels = drawing.Rasterise(piece, width, height, window);
    const PixelRect ink = WithMargin(pixels);
    const Vec2 corner(window.X + ink.X, height - window.Y - ink.Y - ink.Height);
    pictures.push_back({{corner / whole, (corner + Vec2(ink.Width, ink.Height)) / whole}, pixels.Padded(ink)});
  }
  return pictures;
}

void Rasteriser::Start() {
  if (IsStarted()) return;
  PrepareSdlForThreads();
  // Pictures are made on the thread and freed on this one. With a heap of its own the thread would keep what they
  // leave free to itself, and the game would hold both.
  mallopt(M_ARENA_MAX, 1);
  // Left to itself, glibc raises these once it frees a large picture, and from then on every picture came from the heap
  // and what they left free was kept: 10 to 20 MB over eight stages. Larger than this, a picture (a large one, and
  // the thread's own copies while it rasterises one) is mapped on its own and goes back when freed. The pictures that
  // the game's thread copies into shared pages and frees are smaller, and reuse the heap without page faults.
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
  thread_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  keeper_ = std::jthread([this](const std::stop_token& stop) { KeepHouse(stop); });
}

std::future<Rasteriser::Pictures> Rasteriser::Order(std::shared_ptr<const SvgDocument> drawing, float pixelsPerUnit,
                                                    Need need) {
  return Order([drawing = std::move(drawing), pixelsPerUnit] { return Rasterise(*drawing, pixelsPerUnit); }, need);
}

std::future<Rasteriser::Pictures> Rasteriser::Order(std::function<Pictures()> make, Need need) {
  const std::scoped_lock lock(mutex_);
  ordered_.notify_one();
  return orders_.emplace(need == Need::Now ? orders_.begin() : orders_.end(), std::move(make))->get_future();
}

void Rasteriser::Discard(std::shared_ptr<const void> unused) {
  if (IsStarted()) Chore([unused = std::move(unused)] {});
}

void Rasteriser::Populate(std::span<std::byte> memory, std::function<void()> then) {
  if (!IsStarted()) {
    then();
    return;
  }
  Chore([memory, then = std::move(then)] {
    PopulateNow(memory);
    then();
  });
}

void Rasteriser::Chore(std::function<void()> chore) {
  const std::scoped_lock lock(choresMutex_);
  choresGiven_.notify_one();
  chores_.push_back(std::move(chore));
}

void Rasteriser::KeepHouse(const std::stop_token& stop) {
  std::unique_lock lock(choresMutex_);
  while (choresGiven_.wait(lock, stop, [this] { return !chores_.empty(); }) && !stop.stop_requested()) {
    std::vector<std::function<void()>> chores = std::exchange(chores_, {});
    lock.unlock();
    // Each chore goes with what it holds before the next begins.
    for (auto& chore : chores) std::exchange(chore, {})();
    lock.lock();
  }
}

void Rasteriser::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (ordered_.wait(lock, stop, [this] { return !orders_.empty(); }) && !stop.stop_requested()) {
    std::packaged_task<Pictures()> order = std::move(orders_.front());
    orders_.pop_front();
    lock.unlock();
    order();
    lock.lock();
  }
}

}  // namespace engine
