#pragma once

#include <memory>

namespace engine {

class Node;

// Copies a subtree: first its shape, then the fields, when every reference has a copy to point to.
class Cloner {
 public:
  // The copy is not in the scene yet, and none of its components has been created.
  static std::unique_ptr<Node> Copy(const Node& source);

 private:
  static std::unique_ptr<Node> CopyShape(const Node& source);
  static void CopyFields(const Node& source);
  static void Forget(const Node& source);
};

}  // namespace engine
