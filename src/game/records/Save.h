#pragma once

#include "game/records/IRequest.h"

namespace engine {
class Fields;
}

// Writes the player's record. Takes a const User*, which is null before the login, and always answers, with the JSON
// of a Save::Data. A record that could not be written is logged as an error.
class Save : public IRequest {
 public:
  struct Data {
    bool Succeed = false;  // Whether the record is on disk.

    void Describe(engine::Fields& f);
  };

  bool Request(const core::ITuple& args, const OnResponse& response) override;

  // Flushes the preferences store; false, with the reason logged, when that fails.
  static bool Flush();
};
