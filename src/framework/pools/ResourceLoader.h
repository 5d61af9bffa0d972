#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/tasks/Task.h"

namespace core {

// Loads templates at once. A missing one is null, and the caller's to report.
class ResourceLoader {
 public:
  static const engine::Node* Load(std::string_view path) { return engine::Templates::LoadIfPresent(path); }
};

// Loads text resources on a later frame.
class ResourceAsyncLoader : public engine::Object {
 public:
  // Reports success even when there is no such resource; the text is then absent.
  engine::Task Load(std::string path, engine::Callback<bool, const std::optional<std::string>&> completed);
};

}  // namespace core
