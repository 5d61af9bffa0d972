#pragma once

#include <string>

namespace core {

// Something that comes from a pool and goes back to it. It is constructed once, so what belongs to one use is
// reset in Init and let go in Restore. Going back ends its tasks, tweens, callbacks and leases.
class IFactoryObject {
 public:
  std::string Key;       // which pool it belongs to
  bool IsAlloc = false;  // true while it is handed out

  virtual void Init() = 0;
  virtual void Restore() = 0;
  // Does nothing for an object that is not handed out, so nothing is ever in a pool twice.
  virtual void RestoreSelf() = 0;

 protected:
  ~IFactoryObject() = default;
};

}  // namespace core
