/*
 * Feeds altered content files to the game's own readers and tells, for each input, whether it was
 * read or refused. Seeds gathers the real files, and the kind of an input is its file name, by
 * which a table finds its row type. Templates are loaded through an overridden path and then
 * cloned.
 */
#include "fuzz/ContentTargets.h"

#include <fmt/core.h>

#include "engine/base/Content.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "framework/JsonEx.h"
#include "tables/AllRows.h"

namespace fuzz {
namespace {

using engine::Content;

std::vector<Input> FilesOf(std::string_view folder, std::string_view ending) {
  std::vector<Input> inputs;
  for (const std::string& path : Content::List(folder, ending)) {
    // List gives paths without their ending, so it is added again for reading. For a path without
    // a slash, npos + 1 is 0 and the whole path becomes the kind.
    inputs.push_back({path.substr(path.rfind('/') + 1), Content::Read(path + std::string(ending)).value_or("")});
  }
  return inputs;
}

template <class... Rows>
bool ReadRows(const Input& input, std::type_identity<std::tuple<Rows...>>) {
  const auto read = [&]<class Row>(std::type_identity<Row>) {
    // The first three characters of the type's name are not part of the kind. The fold below stops
    // at the first type that matches.
    if (core::ShortName<Row>().substr(3) != input.Kind) return false;
    core::JsonEx::FromJsonArray<Row>(input.Text, input.Kind);
    return true;
  };
  return (read(std::type_identity<Rows>()) || ...);
}

}  // namespace

std::vector<Input> TableTarget::Seeds() const { return FilesOf("Tables", ".json"); }

std::string TableTarget::Read(const Input& input) {
  try {
    // An unknown kind is a fault, while a ContentError is a proper refusal.
    if (!ReadRows(input, std::type_identity<table::AllRows>())) throw Fault("no table is called " + input.Kind);
    return "read";
  } catch (const engine::ContentError& error) {
    return Gist(error.what());
  }
}

std::vector<Input> TemplateTarget::Seeds() const {
  if (maps_) return FilesOf("Stages", ".tmj");
  std::vector<Input> seeds;
  for (const char* folder : {"Actors", "Game", "Props", "UI", "Models", "Catalogues"}) {
    for (Input& seed : FilesOf(folder, ".json")) seeds.push_back(std::move(seed));
  }
  return seeds;
}

std::string TemplateTarget::Read(const Input& input) {
  const std::string path = fmt::format("{}/Fuzz{}", maps_ ? "Stages" : "Fuzz", ++count_);
  Content::Override(path + (maps_ ? ".tmj" : ".json"), input.Text);
  const engine::Node* built = engine::Templates::Load(path);
  if (!built) return "refused";
  engine::Node* clone = nullptr;
  engine::Log::Guard([&] { clone = built->Clone(); });
  // The clone stays null if cloning threw inside the guard.
  if (clone) clone->Destroy();
  return "built";
}

}  // namespace fuzz
