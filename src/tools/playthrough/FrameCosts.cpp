/*
 * Measure runs one step of the game and one drawing pass between readings of the thread's
 * processor clock, then files the cost as an ordinary frame or as part of a scene load. A change
 * of scene since the previous call tells the two apart, so frames run outside Measure would blur
 * that split. Print sums up what was gathered and leaves it unchanged.
 */
#include "tools/playthrough/FrameCosts.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <ctime>

#include "engine/base/Time.h"
#include "engine/render/Screen.h"
#include "framework/BaseFramework.h"
#include "framework/ui/UIRoot.h"
#include "game/flow/SceneDungeon.h"
#include "tools/driver/AnswerPopup.h"
#include "tools/driver/Driver.h"

namespace playthrough {
namespace {

constexpr size_t kWorstListed = 8;
constexpr float kHitchMilliseconds = 8;

// Waiting, and work done on other threads, do not count towards this clock. A reading of 2 s and
// 500,000 ns gives 2000.5 ms.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string Where() {
  const scene::SceneDungeon* dungeon = driver::Driver::Dungeon();
  if (!dungeon) return "title";
  const core::UIPopup* popup = driver::TopPopup();
  return fmt::format("stage {}{}", dungeon->RowStage.Id, popup ? ", " + popup->GetNode()->Name : "");
}

}  // namespace

FrameCosts::FrameCosts() {
  engine::Screen::SetSize(static_cast<int>(engine::kCanvasWidth), static_cast<int>(engine::kCanvasHeight));
}

void FrameCosts::Measure(const std::function<void()>& step) {
  const double start = ThreadMilliseconds();
  step();
  const double stepped = ThreadMilliseconds();
  // This draw is the work being timed, so it must stay between the two clock readings.
  mostDrawCalls_ = std::max(mostDrawCalls_, engine::Screen::Draw().Batches.size());
  const double end = ThreadMilliseconds();
  const Cost cost{static_cast<int64_t>(engine::Time::Frame()), end - start, end - stepped, Where()};

  // A load is two frames: one leaves the old scene, and the next builds the new one.
  const void* scene = core::BaseFramework::Instance->NowScene.get();
  // The old pointer is only compared, never followed, so it may outlive its scene. It starts as
  // null, so the first scene seen counts as a load.
  if (std::exchange(scene_, scene) != scene) {
    loading_ = true;
    loads_.push_back(cost);
  } else if (std::exchange(loading_, false)) {
    // Adds the frame after the switch to the entry that the switch made: 12 ms and then 30 ms
    // become one load of 42 ms, with the first frame's number and the second one's place.
    Cost& load = loads_.back();
    load = {load.Frame, load.Milliseconds + cost.Milliseconds, load.Drawing + cost.Drawing, cost.Where};
  } else {
    frames_.push_back(static_cast<float>(cost.Milliseconds));
    // Keeps the list in falling order, so the entry dropped below is the cheapest. An equal cost
    // goes behind those already there, so in a tie the earlier frame stays.
    worst_.insert(std::ranges::upper_bound(worst_, cost.Milliseconds, std::greater{}, &Cost::Milliseconds), cost);
    if (worst_.size() > kWorstListed) worst_.pop_back();
  }
}

void FrameCosts::Print() const {
  if (frames_.empty()) return;
  std::vector<float> sorted = frames_;
  std::ranges::sort(sorted);
  // For 2000 frames the median is at index 1000 and the 99.9% mark at 1998; neither index can
  // reach the size. A frame of exactly the hitch limit is not counted as over it.
  fmt::print("{} frames outside scene loads: median {:.3f} ms, 99.9% under {:.3f} ms, {} over {} ms\n", sorted.size(),
             sorted[sorted.size() / 2], sorted[sorted.size() * 999 / 1000],
             sorted.end() - std::ranges::upper_bound(sorted, kHitchMilliseconds), kHitchMilliseconds);
  const auto list = [](const char* kind, const std::vector<Cost>& costs) {
    for (const Cost& cost : costs) {
      fmt::print("  {} {:6.2f} ms ({:.2f} drawing) at frame {}: {}\n", kind, cost.Milliseconds, cost.Drawing,
                 cost.Frame, cost.Where);
    }
  };
  list("worst", worst_);
  list("load", loads_);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in kilobytes, hence the division.
  fmt::print("at most {} draw calls and {} MB of memory\n", mostDrawCalls_, usage.ru_maxrss / 1024);
}

}  // namespace playthrough
