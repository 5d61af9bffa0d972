#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

class Node;

// Authored nodes by resource path. Each is read once and kept outside the scene; use Clone on it.
// Whatever is wrong with a file is logged as one error that names the file and the place.
class Templates {
 public:
  // Null when the file is faulty or missing.
  static const Node* Load(std::string_view path);
  // The same, for callers that report a missing file themselves or don't mind one.
  static const Node* LoadIfPresent(std::string_view path);
  // How many have been read. They are kept for the whole run, so this grows with each new path a run uses.
  static size_t Count();
};

}  // namespace engine
