/*
 * Reads the layer names and their meeting lists from Layers.json into one table, and answers both
 * lookups from it. A layer's number is its index among the table's members, and also its bit in
 * the masks.
 */
#include "engine/scene/Layers.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/FieldSource.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

struct LayerTable {
  LayerTable() {
    Log::Guard([this] { Read(FieldSource(LoadJson("Layers.json"), "Layers.json")); });
  }

  void Read(const FieldSource& table) {
    if (table.MemberCount() > Layers::kMost) table.Fail("too many layers");
    for (size_t i = 0; i < table.MemberCount(); ++i) Names.emplace_back(table.Member(i).Key());
    // Starts only when all names are in, so a layer can list one that comes after it.
    for (size_t i = 0; i < Names.size(); ++i) {
      const FieldSource others = table.Member(i);
      for (size_t k = 0; k < others.Count(); ++k) {
        const auto other = Find(others.At(k).Get<std::string>());
        if (!other) others.At(k).Fail("unknown layer");
        // If layer 1 lists layer 3, Masks[1] gains 8 and Masks[3] gains 2, so one side is enough.
        Masks[i] |= 1 << *other;
        Masks[*other] |= 1 << i;
      }
    }
  }

  std::optional<int> Find(std::string_view name) const {
    const auto found = std::ranges::find(Names, name);
    return found == Names.end() ? std::nullopt : std::optional(static_cast<int>(found - Names.begin()));
  }

  std::vector<std::string> Names;
  std::array<uint16_t, Layers::kMost> Masks{};
};

}  // namespace

std::optional<int> Layers::Find(std::string_view name) { return PerRun<LayerTable>().Find(name); }

uint16_t Layers::Meets(int layer) { return PerRun<LayerTable>().Masks[layer]; }

}  // namespace engine
