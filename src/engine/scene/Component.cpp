/*
 * Maps the names in content to component types, and decides when a component gets its OnCreate,
 * OnEnable and OnDisable. Create and UpdateLive return early when nothing is due, so callers may
 * repeat them.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Built on first use, because Registered objects add to it during the static initialisation of
// other source files.
auto& Registry() {
  static std::map<std::string_view, const ComponentType*> types;
  return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

std::string_view ComponentType::NameOf(const ComponentType& type) {
  for (const auto& [name, registered] : Registry())
    if (registered == &type) return name;
  return {};
}

void ComponentType::Register(std::string_view name, const ComponentType& type) { Registry()[name] = &type; }

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateLive();
}

void Component::Create() {
  if (created_ || node_->dying_) return;
  created_ = true;
  Log::Guard([this] { OnCreate(); });
}

void Component::UpdateLive() {
  const bool live = created_ && enabled_ && node_->IsActiveInHierarchy();
  if (live == live_) return;
  // Set before the callback, so one that calls SetEnabled compares against the new state.
  live_ = live;
  if (Hooks().Frame) live ? Scene::JoinFrame(*this) : Scene::LeaveFrame(*this);
  Log::Guard([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
