/*
 * Loads animator graphs by path and keeps each for the run. On a miss, Expand follows the chain of
 * extended files down to the one that extends nothing and merges back up, and ReadGraph turns the
 * merged JSON into a graph.
 */
#include "engine/animation/AnimatorGraph.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/animation/GraphReader.h"
#include "engine/base/Content.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

// Callers keep references into this; a std::map leaves them valid as more graphs are added.
struct LoadedGraphs : std::map<std::string, AnimatorGraph> {};

// The file laid over the one it extends: objects merge member by member, and null removes one.
Json Expand(const std::string& path, std::vector<std::string>& chain) {
  const std::string file = path + ".json";
  Json own = LoadJson(file);
  const FieldSource in(own, file);
  const auto extends = in.Find("Extends");
  if (!extends) return own;

  // Added before the check, so that a file naming itself is caught as well as a longer circle.
  chain.push_back(path);
  const auto base = extends->Get<std::string>();
  if (std::ranges::count(chain, base)) extends->Fail(fmt::format("\"{}\" extends itself", base));
  if (!Content::Exists(base + ".json")) extends->Fail(fmt::format("there is no animator \"{}\"", base));
  Json merged = Expand(base, chain);
  // The base is patched with the file's own members, so these win; arrays are replaced whole.
  merged.merge_patch(own);
  return merged;
}

}  // namespace

const AnimatorGraph& AnimatorGraph::Load(const std::string& path) {
  auto& loaded = PerRun<LoadedGraphs>();
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  std::vector<std::string> chain;
  const Json whole = Expand(path, chain);
  const std::string file = path + ".json";
  AnimatorGraph graph = ReadGraph(FieldSource(whole, file));
  graph.File = file;
  // Stored only after reading succeeds, so a failed load leaves no entry.
  return loaded.emplace(path, std::move(graph)).first->second;
}

std::optional<size_t> AnimatorGraph::FindParameter(NameHash name) const {
  for (size_t i = 0; i < Parameters.size(); ++i)
    if (Parameters[i].Name == name) return i;
  return std::nullopt;
}

}  // namespace engine
