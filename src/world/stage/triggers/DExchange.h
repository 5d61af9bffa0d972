#pragma once

#include "framework/DoingObjectEx.h"

namespace doing {

// One cycle of an exchanger. The trade is judged at its end, and another cycle follows if it was made.
class DExchange final : public core::DoingObjectEx {
 public:
  bool Exchange();

 private:
  void OnInit() override;
};

}  // namespace doing
