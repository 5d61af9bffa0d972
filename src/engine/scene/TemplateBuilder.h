#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/FieldSource.h"
#include "engine/scene/Node.h"

namespace engine {

// Turns a template's JSON into nodes: first the tree, then the fields, when every reference has its target.
class TemplateBuilder {
 public:
  // The root is named after the end of `path`; errors (ContentError) name `file`.
  static std::unique_ptr<Node> Build(const Json& json, std::string_view path, std::string_view file);

 private:
  static void BuildTree(Node& node, const Json& json, std::string_view file);
  static void ReadProperty(Node& node, const FieldSource& property, std::string_view file);
  static void ReadComponents(Node& node, const Json& json, std::string_view file);
};

}  // namespace engine
