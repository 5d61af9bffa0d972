/*
 * Builds a node tree from template JSON in two passes over the same data. BuildTree makes the
 * nodes, sets their own properties and attaches components with default fields; ReadComponents
 * then fills those fields, with references looked up by name in the finished tree. The passes pair
 * up by index, so member i of "Components" must be component i of the node, and likewise for
 * "Children".
 */
#include "engine/scene/TemplateBuilder.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/base/Fields.h"
#include "engine/scene/Layers.h"

namespace engine {
namespace {

std::string PlaceOf(const Node& node, std::string_view file) { return fmt::format("{}: {}", file, node.Path()); }

// The first name of a reference is the nearest node of that name: below `from`, or else further and further out.
Node* Resolve(Node& from, std::string_view path) {
  if (path == ".") return &from;
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  // FindDescendant leaves out the scope itself, so its own name is tried next. From
  // "Panel/Button", "Icon/Glow" looks for "Icon" below Button, then at Button, then below Panel.
  // The first "Icon" found settles it: if it has no "Glow", the result is null and no wider scope
  // is tried.
  for (Node* scope = &from; scope; scope = scope->Parent()) {
    Node* start = scope->FindDescendant(first);
    if (!start && scope->Name == first) start = scope;
    if (start) return slash == std::string_view::npos ? start : start->Find(path.substr(slash + 1));
  }
  return nullptr;
}

}  // namespace

// An empty path gives null, while one that leads nowhere fails. The node itself is offered to
// `fits` first, then its components in order, so the first suitable one wins.
Object* detail::ReadReference(const FieldSource& in, bool (*fits)(Object*)) {
  const auto path = in.Get<std::string>();
  if (path.empty()) return nullptr;
  Node* node = in.GetNode() ? Resolve(*in.GetNode(), path) : nullptr;
  if (!node) in.Fail(fmt::format("there is no node \"{}\"", path));
  if (fits(node)) return node;
  for (const auto& component : node->Components())
    if (fits(component.get())) return component.get();
  in.Fail(fmt::format("{} has no component of the kind needed", node->Path()));
}

std::unique_ptr<Node> TemplateBuilder::Build(const Json& json, std::string_view path, std::string_view file) {
  auto root = std::make_unique<Node>();
  // "ui/Shop" gives "Shop". Without a slash, rfind gives npos, which wraps to 0 when 1 is added,
  // so the whole path is the name.
  root->Name = path.substr(path.rfind('/') + 1);
  BuildTree(*root, json, file);
  ReadComponents(*root, json, file);
  return root;
}

void TemplateBuilder::BuildTree(Node& node, const Json& json, std::string_view file) {
  const std::string place = PlaceOf(node, file);
  const FieldSource source(json, place);
  for (size_t i = 0; i < source.MemberCount(); ++i) ReadProperty(node, source.Member(i), file);
}

void TemplateBuilder::ReadProperty(Node& node, const FieldSource& property, std::string_view file) {
  const std::string_view key = property.Key();
  if (key == "Active") {
    property.Read(node.active_);
  } else if (key == "Tag") {
    property.Read(node.Tag);
  } else if (key == "Layer") {
    const auto layer = Layers::Find(property.Get<std::string>());
    if (!layer) property.Fail("unknown layer");
    node.Layer = *layer;
  } else if (key == "Position") {
    property.Read(node.position_);
  } else if (key == "Rotation") {
    property.Read(node.rotation_);
  } else if (key == "Scale") {
    node.scale_ = {property.Get<Vec2>(), 1};
  } else if (key == "Components") {
    for (size_t i = 0; i < property.MemberCount(); ++i) {
      const FieldSource component = property.Member(i);
      const ComponentType* type = ComponentType::Find(component.Key());
      if (!type) component.Fail("unknown component");
      node.Attach(*type);
    }
  } else if (key == "Children") {
    for (size_t i = 0; i < property.MemberCount(); ++i) {
      // Adopted before it is built, so that error messages can show its full path.
      Node* child = node.Adopt(std::make_unique<Node>());
      child->Name = property.Member(i).Key();
      BuildTree(*child, property.Member(i).Value(), file);
    }
  } else {
    property.Fail("unknown field");
  }
}

void TemplateBuilder::ReadComponents(Node& node, const Json& json, std::string_view file) {
  const std::string place = PlaceOf(node, file);
  const FieldSource source(json, place, &node);
  if (const auto components = source.Find("Components"))
    for (size_t i = 0; i < node.components_.size(); ++i) {
      Component& component = *node.components_[i];
      // Starts from the current value, so content without "Enabled" leaves it alone. SetEnabled
      // sends no notice here, because the component was never created.
      bool enabled = component.IsEnabled();
      Fields fields = Fields::Of(component);
      fields("Enabled", enabled);
      fields.Read(components->Member(i));
      component.SetEnabled(enabled);
    }
  if (const auto children = source.Find("Children"))
    for (size_t i = 0; i < node.children_.size(); ++i)
      ReadComponents(*node.children_[i], children->Member(i).Value(), file);
}

}  // namespace engine
