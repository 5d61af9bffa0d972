#pragma once

#include <vector>

#include "framework/IStateMachine.h"

namespace core {

class IUpdater {
 public:
  virtual ~IUpdater() = default;
  virtual void AddUpdater(IUpdatable* updatable) = 0;
  virtual void RemoveUpdater(IUpdatable* updatable) = 0;
  virtual void Update(float deltatime) = 0;
  virtual void Clear() = 0;
};

// A scene's update list. One added during a pass is stepped in that pass; one removed during it makes the pass
// skip the entry that moves into its place.
class Updater final : public IUpdater {
 public:
  void AddUpdater(IUpdatable* updatable) override { container.emplace_back(updatable); }
  void RemoveUpdater(IUpdatable* updatable) override;
  void Update(float deltatime) override;
  void Clear() override { container.clear(); }

 private:
  std::vector<engine::Handle<IUpdatable>> container;
};

}  // namespace core
