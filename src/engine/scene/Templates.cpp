/*
 * Keeps one map per run from path to built node. A hit returns the stored node, and a miss expands
 * the file, builds it and stores the result.
 */
#include "engine/scene/Templates.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateFiles.h"

namespace engine {
namespace {

struct Loaded : std::map<std::string, std::unique_ptr<Node>, std::less<>> {};

}  // namespace

const Node* Templates::Load(std::string_view path) {
  Loaded& loaded = PerRun<Loaded>();
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second.get();
  const Node* node = nullptr;
  Log::Guard([&] {
    auto built = TemplateBuilder::Build(TemplateFiles::Expand(path), path, TemplateFiles::FileOf(path));
    // Stored only after the build has succeeded, so a faulty path leaves no entry and the next
    // Load tries it again.
    node = loaded.emplace(path, std::move(built)).first->second.get();
  });
  return node;
}

const Node* Templates::LoadIfPresent(std::string_view path) {
  return PerRun<Loaded>().contains(path) || TemplateFiles::Exists(path) ? Load(path) : nullptr;
}

size_t Templates::Count() { return PerRun<Loaded>().size(); }

}  // namespace engine
