#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Enum.h"

namespace engine {

class FieldSource;
class Fields;

enum class DrawMode {
  Default,   // As drawn.
  Tint,      // Multiplied by Color.
  Flash,     // Covered with Color, as strongly as its alpha says.
  Additive,  // Adds light, for glows and sparks.
  Fill,      // Shown from the left up to "_Progress", with stripes of Color that "_UnscaledTime" moves.
  FillUp,    // The same from the foot, with a rippling surface.
  Wipe,      // Cut away from the foot up to "_ClipUvUp".
};
EnumTable EnumNames(DrawMode);

// A way of drawing a sprite. It is a plain value, so every renderer has its own copy.
// As a field it is a mode's name, or an object: {"Mode": "Flash", "Color": "#ffffffc0"}.
struct Material {
  DrawMode Mode = DrawMode::Default;
  engine::Color Color;     // See the modes. For the fills it is "#ffffff38" unless authored.
  float Progress = 1;      // "_Progress", 0 to 1.
  float UnscaledTime = 0;  // "_UnscaledTime", in seconds.
  float ClipUvUp = 0;      // "_ClipUvUp", 0 to 1.

  // By a parameter's name; an unknown one logs an error.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  void Describe(Fields& f);
  void ReadField(const FieldSource& in);
  bool operator==(const Material&) const = default;
};

}  // namespace engine
