#pragma once

#include <string>

namespace engine {

// Reached through OpenWebPage, which checks the address.
class BrowserService {
 public:
  virtual ~BrowserService() = default;

  virtual void Open(const std::string& address) = 0;
};

}  // namespace engine
