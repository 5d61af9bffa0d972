/*
 * Finds the file for a template path, and expands its JSON by laying what the file says over what
 * it extends, at every depth of children. Expand, Overlay and ExpandBase call each other until no
 * base is left. A finished result is kept in Done, so later requests for it do no work.
 */
#include "engine/scene/TemplateFiles.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Content.h"
#include "engine/base/FieldSource.h"
#include "engine/base/PerRun.h"
#include "engine/scene/TiledMap.h"

namespace engine {
namespace {

constexpr std::string_view kMapEnding = ".tmj";

struct Expansions {
  // Expand returns references into this map, which stay valid as more templates are added.
  std::map<std::string, Json, std::less<>> Done;
  std::set<std::string, std::less<>> UnderWay;
};

// Components are merged field by field, and so are the records in them. Only a whole component is removed by null.
void MergeFields(Json& base, const Json& own) {
  // Base "Speed": 1, "Size": 2 under own "Speed": 3 gives "Speed": 3, "Size": 2. Unless both sides
  // are objects, the value is replaced whole, arrays included.
  if (!base.is_object() || !own.is_object()) {
    base = own;
    return;
  }
  for (const auto& [key, value] : own.items()) MergeFields(base[key], value);
}

const Json& ExpandBase(const FieldSource& extends) {
  const auto path = extends.Get<std::string>();
  if (!TemplateFiles::Exists(path)) extends.Fail(fmt::format("there is no template \"{}\"", path));
  // If A extends B and B extends A, expanding A reaches B, which finds A still under way. Without
  // this the calls would never end.
  if (PerRun<Expansions>().UnderWay.contains(path)) extends.Fail(fmt::format("\"{}\" extends itself", path));
  return TemplateFiles::Expand(path);
}

// Lays a node as written over the node that it inherits.
void Overlay(Json& node, const FieldSource& own) {
  // A child with its own "Extends" starts from that template and drops what it inherited under the
  // same name.
  if (const auto extends = own.Find("Extends"))
    node = ExpandBase(*extends);
  else if (node.is_null())
    node = Json::object();

  for (size_t i = 0; i < own.MemberCount(); ++i) {
    const FieldSource member = own.Member(i);
    if (member.Key() == "Extends") continue;
    Json& target = node[std::string(member.Key())];
    if (member.Key() != "Children" && member.Key() != "Components") {
      target = member.Value();
      continue;
    }
    if (target.is_null()) target = Json::object();
    for (size_t k = 0; k < member.MemberCount(); ++k) {
      const FieldSource part = member.Member(k);
      const std::string name(part.Key());
      if (part.IsNull())
        target.erase(name);
      else if (member.Key() == "Children")
        Overlay(target[name], part);
      else
        MergeFields(target[name], part.Value());
    }
  }
}

}  // namespace

std::string TemplateFiles::FileOf(std::string_view path) {
  std::string map = fmt::format("{}{}", path, kMapEnding);
  return Content::Exists(map) ? map : fmt::format("{}.json", path);
}

bool TemplateFiles::Exists(std::string_view path) { return Content::Exists(FileOf(path)); }

const Json& TemplateFiles::Expand(std::string_view path) {
  Expansions& expansions = PerRun<Expansions>();
  if (const auto found = expansions.Done.find(path); found != expansions.Done.end()) return found->second;

  // Removes the path even when expansion throws; otherwise a later "Extends" of it would be
  // reported as a template that extends itself.
  struct Mark {
    std::set<std::string, std::less<>>& Set;
    std::string Path;
    ~Mark() { Set.erase(Path); }
  } mark{expansions.UnderWay, *expansions.UnderWay.emplace(path).first};

  const std::string file = FileOf(path);
  Json node;
  Overlay(node, FieldSource(file.ends_with(kMapEnding) ? ReadTiledMap(file) : LoadJson(file), file));
  return expansions.Done.emplace(path, std::move(node)).first->second;
}

}  // namespace engine
