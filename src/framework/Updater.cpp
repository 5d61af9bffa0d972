/*
 * Steps a list of handles in the order they were added, dropping dead ones before each pass.
 */
#include "framework/Updater.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace core {

void Updater::RemoveUpdater(IUpdatable* updatable) {
  // Only the first match goes, so an object added twice is still stepped once.
  const auto found = std::ranges::find_if(container, [updatable](const auto& entry) { return entry == updatable; });
  if (found != container.end()) container.erase(found);
}

void Updater::Update(float deltatime) {
  std::erase_if(container, [](const auto& entry) { return !entry; });
  // Indexed, because an update may add entries and reallocate the vector, which would invalidate
  // iterators.
  for (size_t i = 0; i < container.size(); ++i)
    if (IUpdatable* entry = container[i]) engine::Log::Guard([&] { entry->Update(deltatime); });
}

}  // namespace core
