#include "engine/base/PerRun.h"

#include <vector>

namespace engine::detail {
namespace {

std::vector<void (*)()> drops;

}  // namespace

void DropAtEndOfRun(void (*drop)()) { drops.push_back(drop); }

void EndRun() {
  // Each entry leaves the list before it runs, so a drop may register another, which then runs
  // too.
  while (!drops.empty()) {
    const auto drop = drops.back();
    drops.pop_back();
    drop();
  }
}

}  // namespace engine::detail
