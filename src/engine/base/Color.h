#pragma once

namespace engine {

// Channels from 0 to 1, not premultiplied. Content writes it as "#rrggbb" or "#rrggbbaa".
struct Color {
  float R = 1, G = 1, B = 1, A = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            static_cast<float>(a) / 255};
  }

  bool operator==(const Color&) const = default;
  Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
};

inline Color Lerp(const Color& a, const Color& b, float t) {
  return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

}  // namespace engine
