/*
 * Loads one template or map and walks its nodes from the root down, putting each component through
 * the checks of references, table rows, needs and ranges. What they find goes to context.Found
 * under a place made of file, node path and component name. Labels are also checked for glyphs, in
 * the typefaces they may be drawn in.
 */
#include "tools/check/TemplateCheck.h"

#include "engine/base/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateFiles.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Label.h"
#include "tables/localisation/UILocalize.h"
#include "tools/check/ComponentRanges.h"
#include "tools/check/ComponentRules.h"
#include "tools/check/Glyphs.h"
#include "tools/check/NeedRules.h"
#include "tools/check/References.h"

namespace check {
namespace {

// A label of a typeface of its own is drawn in it whatever the language; the others in each language's.
void CheckLabel(const engine::Label& label, const std::string& place, const Context& context) {
  // A label with a UILocalize on its node doesn't count as having a text of its own.
  if (label.Text().empty() || label.GetNode()->Get<ui::UILocalize>()) return;
  std::vector<std::string> faces{label.Font()};
  if (label.Font().empty())
    faces = {FaceOf(table::Language::US), FaceOf(table::Language::KR), FaceOf(table::Language::JP)};
  // Each typeface is a fault of its own, so one label can yield three.
  for (const std::string& face : faces)
    if (const std::string missing = MissingGlyphs(label.Text(), face); !missing.empty())
      context.Found.Add(place + ".Text", fmt::format("{} lacks{}", face, missing));
}

void CheckNode(const engine::Node& node, const std::string& file, const Context& context) {
  for (const auto& component : node.Components()) {
    const std::string place =
        fmt::format("{}: {}: Components.{}", file, node.Path(), engine::ComponentType::NameOf(component->GetType()));
    FollowReferences(engine::Fields::Of(*component), place, context);
    CheckComponentRows(*component, place, context);
    if (const auto problem = NeedProblem(*component)) context.Found.Add(place, *problem);
    for (const std::string& problem : ComponentRangeProblems(*component)) context.Found.Add(place + "." + problem);
    if (const auto* label = dynamic_cast<const engine::Label*>(component.get())) CheckLabel(*label, place, context);
  }
  for (const auto& child : node.Children()) CheckNode(*child, file, context);
}

}  // namespace

void CheckTemplate(std::string_view path, const Context& context) {
  // With no root there is nothing to walk, and the loader has already reported why.
  if (const engine::Node* root = engine::Templates::Load(path))
    CheckNode(*root, engine::TemplateFiles::FileOf(path), context);
}

}  // namespace check
