#pragma once

#include <cstdint>

namespace core {

class Math {
 public:
  // The upper bound is tested first.
  template <class Number>
  static constexpr Number Clamp(Number value, Number min, Number max) {
    return value > max ? max : value < min ? min : value;
  }
  static constexpr int Max(int a, int b) { return a < b ? b : a; }
  static constexpr int Min(int a, int b) { return b < a ? b : a; }

  // Amounts come from tables and saves, so whole-number arithmetic stops at the ends of the range.
  static constexpr int Saturate(int64_t value) { return static_cast<int>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }
  static constexpr int Add(int a, int b) { return Saturate(int64_t{a} + b); }
  static constexpr int Subtract(int a, int b) { return Saturate(int64_t{a} - b); }
  static constexpr int Multiply(int a, int b) { return Saturate(int64_t{a} * b); }
  // value * factor / divisor, truncated toward zero; 0 when the divisor is.
  static constexpr int MulDiv(int value, int factor, int divisor) {
    return divisor == 0 ? 0 : Saturate(int64_t{value} * factor / divisor);
  }
  // Truncated toward zero; 0 for what is not a number.
  static int ToInt(double value);
  // part / whole; 0 when the whole is.
  static float Ratio(int part, int whole);
};

}  // namespace core
