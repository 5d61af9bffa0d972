#pragma once

#include <string>

namespace ui {

class Util {
 public:
  // 999, 1.50K, 25.0K, 999K, 2.50M and so on, with the decimal mark of the player's locale.
  static std::string ToSimpleNumber(int n);
  // The two largest units, the second only when it is not zero: 1d 1h, 1h, 1m 30s, 5s.
  static std::string SecToString(int sec);
};

}  // namespace ui
