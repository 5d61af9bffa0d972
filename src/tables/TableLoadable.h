#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"

namespace page {

// One step of loading.
class ILoadable : public engine::Object {
 public:
  // Logs a failure, and throws it on to whoever awaits.
  virtual engine::Task Load() = 0;
  virtual const std::string& Path() const = 0;
};

// A loader for each of the game's tables, in the order they are loaded in. Each reads "Tables/<Name>" into the
// application's table store.
std::vector<std::unique_ptr<ILoadable>> MakeTableLoadables();

}  // namespace page
