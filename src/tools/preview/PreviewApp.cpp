/*
 * Starts the smallest application the templates need: a node whose component owns the row
 * container, the tables loaded into it, and one step of no length. The language is set last, by
 * matching the given name against the enumerators; a name that matches none changes nothing.
 */
#include "tools/preview/PreviewApp.h"

#include "engine/Engine.h"
#include "framework/BaseFramework.h"
#include "tables/RowContainer.h"
#include "tables/TableLoadable.h"
#include "tables/localisation/RowText.h"

namespace {

class PreviewApp : public core::BaseFramework {
  void OnAwake() override { Rows = std::make_unique<table::RowContainer>(); }
};

}  // namespace

void StartPreviewApp(engine::Engine& run, std::string_view language) {
  engine::Node::Create("Application")->Add<PreviewApp>();
  const auto loadables = page::MakeTableLoadables();
  for (const auto& loadable : loadables) loadable->Load();
  run.Step(0);
  for (const engine::EnumEntry& entry : EnumNames(table::Language{})) {
    if (entry.Name == language) table::RowText::SetLanguage(static_cast<table::Language>(entry.Value));
  }
}
