#pragma once

#include <optional>

#include "game/records/IRequest.h"

// Reads the saved record, making it on the first launch. Takes the player id as a std::string, and answers with the
// record's JSON text, which is known to parse. When no record can be read it fails and changes nothing.
class Login : public IRequest {
 public:
  bool Request(const core::ITuple& args, const OnResponse& response) override;

 private:
  static void CreateRecord(const std::string& idx);
  static std::optional<std::string> ReadRecord();
  static std::optional<std::string> ReadFallback();
};
