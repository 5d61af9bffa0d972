/*
 * Reads materials from fields and reaches their float parameters by name. One table ties each name
 * to its member, and SetFloat(), GetFloat() and Describe() all go through it.
 */
#include "engine/render/Material.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct Parameter {
  std::string_view Name;
  float Material::*Value;
};
// A parameter added here can be set, read and authored without further code.
constexpr Parameter kParameters[] = {
    {"_Progress", &Material::Progress}, {"_UnscaledTime", &Material::UnscaledTime}, {"_ClipUvUp", &Material::ClipUvUp}};

float Material::*FindParameter(std::string_view name) {
  for (const Parameter& parameter : kParameters) {
    if (parameter.Name == name) return parameter.Value;
  }
  Log::Error("Materials have no parameter \"{}\"", name);
  return nullptr;
}

}  // namespace

EnumTable EnumNames(DrawMode) {
  static constexpr EnumEntry kNames[] = {{DrawMode::Default, "Default"}, {DrawMode::Tint, "Tint"},
                                         {DrawMode::Flash, "Flash"},     {DrawMode::Additive, "Additive"},
                                         {DrawMode::Fill, "Fill"},       {DrawMode::FillUp, "FillUp"},
                                         {DrawMode::Wipe, "Wipe"}};
  return kNames;
}

void Material::SetFloat(std::string_view name, float value) {
  if (const auto parameter = FindParameter(name)) this->*parameter = value;
}

// An unknown name gives 0, after the error is logged.
float Material::GetFloat(std::string_view name) const {
  const auto parameter = FindParameter(name);
  return parameter ? this->*parameter : 0;
}

void Material::Describe(Fields& f) {
  f("Mode", Mode);
  f("Color", Color);
  for (const Parameter& parameter : kParameters) f(parameter.Name, this->*parameter.Value);
}

// Starts from the defaults, so nothing from an earlier value survives in fields that the source
// leaves out. A null source gives a plain default material.
void Material::ReadField(const FieldSource& in) {
  *this = {};
  if (in.IsNull()) return;
  if (in.IsText()) {
    // Qualified because this member function hides the free ones of the same name.
    engine::ReadField(in, Mode);
  } else {
    Fields::Of(*this).Read(in);
  }
  const bool fills = Mode == DrawMode::Fill || Mode == DrawMode::FillUp;
  // "Fill" as text, or an object without "Color", gets the faint white; an object that has "Color"
  // keeps its own, whatever it is.
  if (fills && (in.IsText() || !in.Find("Color"))) Color = engine::Color::Bytes(255, 255, 255, 0x38);
}

}  // namespace engine
