/*
 * Holds the running scene: the root node, the components that get OnFrame, and the destroyed nodes
 * waiting to be freed. Destroying has two stages: Node::Destroy hands its subtree to Bury, and
 * FreeDestroyed releases the memory later.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

size_t CountBelow(const Node& node) {
  size_t count = node.Children().size();
  for (const auto& child : node.Children()) count += CountBelow(*child);
  return count;
}

template <class Notice>
void NotifyLive(Notice notice) {
  // Handles are gathered first, so a notice may add or destroy nodes; a component destroyed
  // meanwhile reads as null.
  for (Component* component : Scene::Root().GetAllInChildren<Component>())
    if (component && component->IsLive()) Log::Guard([&] { notice(*component); });
}

}  // namespace

struct Scene::State {
  State() { Root.isScene_ = Root.activeInHierarchy_ = true; }

  Node Root;
  std::string Name;
  // In the order they were enabled. Leaving makes a hole, which the next pass closes.
  std::vector<Component*> Stepped;
  std::vector<std::unique_ptr<Node>> Destroyed;
};

bool Scene::Load(std::string_view path) {
  const Node* scene = Templates::Load(path);
  if (!scene) return false;
  DestroyRoots(false);
  PerRun<State>().Name = scene->Name;
  // Only the copy's children enter the scene; its root is dropped, with its own components never
  // created. All are adopted before UpdateActivation, so they wake together.
  const std::unique_ptr<Node> copy = Cloner::Copy(*scene);
  for (auto& root : copy->children_) Root().Adopt(std::move(root));
  Root().UpdateActivation();
  return true;
}

const std::string& Scene::Name() { return PerRun<State>().Name; }

Node& Scene::Root() { return PerRun<State>().Root; }

size_t Scene::NodeCount() { return CountBelow(Root()); }

void Scene::NotifyPause(bool pause) {
  NotifyLive([pause](Component& component) { component.OnApplicationPause(pause); });
}

void Scene::NotifyQuit() {
  NotifyLive([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::StepComponents() {
  auto& stepped = PerRun<State>().Stepped;
  // Closing holes shifts the rest, so each frameIndex_ is written again: [A, null, C] becomes [A,
  // C] and C goes from 2 to 1. The count is taken before the callbacks, so a component that joins
  // during the pass waits for the next one.
  std::erase(stepped, nullptr);
  const size_t count = stepped.size();
  for (size_t i = 0; i < count; ++i) stepped[i]->frameIndex_ = i;
  for (size_t i = 0; i < count; ++i)
    if (Component* component = stepped[i]) Log::Guard([component] { component->OnFrame(); });
}

void Scene::FreeDestroyed() {
  auto& destroyed = PerRun<State>().Destroyed;
  while (!destroyed.empty()) {
    const std::unique_ptr<Node> node = std::move(destroyed.back());
    destroyed.pop_back();
  }
}

// Repeats because an OnDestroy may create new nodes at the top of the scene.
void Scene::DestroyAll() {
  while (!Root().Children().empty()) DestroyRoots(true);
  FreeDestroyed();
}

void Scene::JoinFrame(Component& component) {
  auto& stepped = PerRun<State>().Stepped;
  component.frameIndex_ = stepped.size();
  stepped.push_back(&component);
}

void Scene::LeaveFrame(Component& component) { PerRun<State>().Stepped[component.frameIndex_] = nullptr; }

void Scene::Bury(std::unique_ptr<Node> node) { PerRun<State>().Destroyed.push_back(std::move(node)); }

// What is kept goes last, since the rest may call on it while being destroyed.
void Scene::DestroyRoots(bool keptToo) {
  // A separate list, because Destroy takes each root out of Children(). The second loop meets
  // destroyed roots again, but they are not freed yet and Destroy returns at once for them.
  std::vector<Node*> roots;
  for (const auto& root : Root().Children()) roots.push_back(root.get());
  for (Node* root : roots)
    if (!root->kept_) root->Destroy();
  if (keptToo)
    for (Node* root : roots) root->Destroy();
}

}  // namespace engine
