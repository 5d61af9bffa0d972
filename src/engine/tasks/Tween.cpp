/*
 * Keeps timelines in a pool of reusable slots and hands out Tween values that name a slot by index
 * and serial. The operations that alter a sequence go through Changed, which looks the timeline up
 * and does nothing once it is over. Tweens::Step moves the running timelines on, and only after
 * that clears the ended ones and frees their slots.
 */
#include "engine/tasks/Tween.h"

#include <algorithm>
#include <deque>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/tasks/Timeline.h"

namespace engine {
namespace {

// A slot is only reused after a whole tween step, so no callback can pull a timeline from under its caller.
struct TweenPool {
  struct Slot {
    Timeline Line;
    uint32_t Serial = 0;
  };
  // A deque, because callbacks may start sequences while a Timeline is running: growing at the end
  // leaves references to the existing slots valid.
  std::deque<Slot> Slots;
  std::vector<uint32_t> Free;
  std::vector<uint32_t> Running;  // oldest first: of two tweens on one value, the newer has the last word
};

}  // namespace

Tween Sequence(Owner owner) {
  TweenPool& pool = PerRun<TweenPool>();
  if (pool.Free.empty()) {
    pool.Free.push_back(static_cast<uint32_t>(pool.Slots.size()));
    pool.Slots.emplace_back();
  }
  Tween tween;
  tween.index_ = pool.Running.emplace_back(pool.Free.back());
  pool.Free.pop_back();
  TweenPool::Slot& slot = pool.Slots[tween.index_];
  // The serial goes up with each use of a slot, so names left over from an earlier use stop
  // matching. The first use gets 1, which leaves 0 for a Tween that names nothing.
  tween.serial_ = ++slot.Serial;
  slot.Line.Start(owner);
  return tween;
}

Timeline* Tween::Find() const {
  if (serial_ == 0) return nullptr;
  auto& slots = PerRun<TweenPool>().Slots;
  if (index_ >= slots.size() || slots[index_].Serial != serial_) return nullptr;
  // An ended timeline keeps its serial until its slot is reused, so a match alone is not enough.
  return slots[index_].Line.IsActive() ? &slots[index_].Line : nullptr;
}

template <class Change>
Tween Tween::Changed(Change change) const {
  const Tween self = *this;  // a callback may assign to the variable that this was called on
  if (Timeline* line = Find()) change(*line);
  return self;
}

Tween Tween::Append(Motion motion) const {
  return Changed([&](Timeline& line) { line.Add(std::move(motion), false); });
}

Tween Tween::AppendInterval(float seconds) const {
  return Changed([&](Timeline& line) { line.AddInterval(seconds); });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
  return Changed([&](Timeline& line) { line.AddCall(std::move(callback)); });
}

Tween Tween::Join(Motion motion) const {
  return Changed([&](Timeline& line) { line.Add(std::move(motion), true); });
}

Tween Tween::Delay(float seconds) const {
  return Changed([&](Timeline& line) { line.Settings.Delay = seconds; });
}

Tween Tween::With(Ease ease) const {
  return Changed([&](Timeline& line) { line.Settings.Curve = ease; });
}

Tween Tween::Loops(int count) const {
  return Changed([&](Timeline& line) { line.Settings.Loops = count; });
}

Tween Tween::Unscaled() const {
  return Changed([](Timeline& line) { line.Settings.Unscaled = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Changed([&](Timeline& line) { line.Settings.OnComplete = std::move(callback); });
}

void Tween::Kill() const {
  Changed([](Timeline& line) { line.Kill(); });
}

void Tween::Complete() const {
  Changed([](Timeline& line) { line.Complete(); });
}

void Tween::Pause(bool pause) const {
  Changed([&](Timeline& line) { line.Settings.Paused = pause; });
}

void Tweens::Step() {
  TweenPool& pool = PerRun<TweenPool>();
  // The count is taken before the loop, so a sequence started by a callback waits for the next
  // step. Going by index also survives Running growing meanwhile.
  for (size_t i = 0, count = pool.Running.size(); i < count; ++i) {
    Timeline& line = pool.Slots[pool.Running[i]].Line;
    const float seconds = line.Settings.Unscaled ? Time::UnscaledDelta() : Time::Delta();
    // With no time passed, as when scaled time stands still, a timeline is left alone, and even
    // its calls at time 0 wait.
    if (seconds > 0 && line.IsActive() && !line.Settings.Paused) Log::Guard([&] { line.Advance(seconds); });
  }
  // Also collects timelines whose owner is gone, since IsActive asks for that too.
  std::erase_if(pool.Running, [&](uint32_t index) {
    Timeline& line = pool.Slots[index].Line;
    if (line.IsActive()) return false;
    line.Clear();
    pool.Free.push_back(index);
    return true;
  });
}

void Tweens::KillAll() {
  TweenPool& pool = PerRun<TweenPool>();
  // Only marks them as ended. The slots stay in Running until the next Step, so this can be called
  // from a callback.
  for (const uint32_t index : pool.Running) pool.Slots[index].Line.Kill();
}

size_t Tweens::Count() {
  TweenPool& pool = PerRun<TweenPool>();
  // Running may still hold sequences that ended since the last Step, so its size would be too
  // high.
  return static_cast<size_t>(
      std::ranges::count_if(pool.Running, [&](uint32_t index) { return pool.Slots[index].Line.IsActive(); }));
}

}  // namespace engine
