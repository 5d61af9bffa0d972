#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace playthrough {

// Times each frame by this thread's processor time, which other programs on the machine hardly disturb.
class FrameCosts {
 public:
  // Starts the rasteriser's thread, as opening a window does.
  FrameCosts();

  // Runs `step` and then builds the draw batches, as a window would.
  void Measure(const std::function<void()>& step);
  // The frames outside scene loads with the worst of them, each load, and the most memory that was in use.
  void Print() const;

 private:
  struct Cost {
    int64_t Frame;
    double Milliseconds;
    double Drawing;  // of those
    std::string Where;
  };

  std::vector<float> frames_;
  std::vector<Cost> worst_;  // the dearest first
  std::vector<Cost> loads_;
  size_t mostDrawCalls_ = 0;
  const void* scene_ = nullptr;
  bool loading_ = false;
};

}  // namespace playthrough
