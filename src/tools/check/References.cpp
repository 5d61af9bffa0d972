/*
 * Finds the names in a record's text fields and tells whether what they name exists.
 * FollowReferences visits each field, writes one that names things out as JSON to get its texts,
 * and has Context::Judge list ReferenceProblem's answer or count the check as skipped. Then it
 * descends into the records inside the field, with the place grown by the way there.
 * ReferenceProblem also serves callers that hold a name already.
 */
#include "tools/check/References.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/base/Content.h"
#include "engine/scene/Node.h"
#include "engine/scene/TemplateFiles.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Typefaces.h"
#include "game/services/Icons.h"
#include "tables/RowContainer.h"
#include "tables/localisation/RowText.h"

namespace check {
namespace {

using engine::Refers;

// A field that names things is a text or a list of texts; writing it out is the one way to read any of them.
void CollectTexts(const engine::Json& value, std::vector<std::string>& texts) {
  // Nested lists are flattened in order. Any other JSON value, such as a number or null, gives no
  // text and no error.
  if (value.is_string()) texts.push_back(value.get<std::string>());
  if (value.is_array())
    for (const auto& element : value) CollectTexts(element, texts);
}

std::vector<std::string> TextsOf(const engine::Fields::Field& field) {
  const std::string text =
      engine::FieldSink::ToText([&](engine::FieldSink out) { field.Is->Write(out, field.Value); }, false);
  std::vector<std::string> texts;
  CollectTexts(engine::Json::parse(text), texts);
  return texts;
}

// Asks all three languages before it answers, so one line names every gap, such as "missing in KR,
// JP".
std::optional<std::string> TextProblem(std::string_view key, const table::RowContainer& rows) {
  std::string missing;
  for (const table::Language language : {table::Language::US, table::Language::KR, table::Language::JP}) {
    const core::RowKey index{static_cast<int>(language), 0, 0, key};
    if (rows.GetRowsByKey<table::RowText>(index).empty())
      missing += fmt::format("{}{}", missing.empty() ? "" : ", ", engine::EnumName(language));
  }
  if (missing.empty()) return std::nullopt;
  return fmt::format("the text \"{}\" is missing in {}", key, missing);
}

std::optional<std::string> SoundProblem(std::string_view key) {
  const std::string path = fmt::format("Sound/{}", key);
  if (!engine::TemplateFiles::Exists(path)) return fmt::format("there is no sound \"{}\" ({})", key, path);
  const engine::Node* sound = engine::Templates::Load(path);
  // A null node gives no problem here, and the test for it must come first, since Get is called
  // through the pointer.
  if (sound && !sound->Get<engine::AudioSource>()) return fmt::format("{} has no AudioSource", path);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReferenceProblem(Refers kind, std::string_view name, const table::RowContainer& rows) {
  switch (kind) {
    case Refers::Template:
      if (engine::TemplateFiles::Exists(name)) return std::nullopt;
      return fmt::format("there is no template \"{}\"", name);
    case Refers::TextKey:
      return name == "None" ? std::nullopt : TextProblem(name, rows);  // "None" is a spoken line's silence
    case Refers::Icon:
      if (Icons::Get().GetSprite(name)) return std::nullopt;
      return fmt::format("the icon \"{}\" is not in the icon catalogue", name);
    case Refers::Sound:
      return SoundProblem(name);
    case Refers::Audio:
      if (engine::Content::Exists(fmt::format("{}.ogg", name))) return std::nullopt;
      return fmt::format("there is no sound file \"{}.ogg\"", name);
    case Refers::Font:
      if (engine::Typefaces::Get().Has(name)) return std::nullopt;
      return fmt::format("there is no typeface \"{}\" in Fonts/Faces.json", name);
    case Refers::Nothing:
      break;
  }
  return std::nullopt;
}

void FollowReferences(const engine::Fields& fields, const std::string& place, const Context& context) {
  for (const engine::Fields::Field& field : fields.All()) {
    const std::string at = fmt::format("{}.{}", place, field.Name);
    // Each name of a list is judged by itself, so one bad name doesn't hide the next. They all
    // share the same place, so the message has to carry the name. An empty name counts as none.
    if (field.Names != Refers::Nothing)
      for (const std::string& name : TextsOf(field))
        if (!name.empty()) context.Judge(at, [&] { return ReferenceProblem(field.Names, name, context.Rows); });
    field.Is->Inner(field.Value, [&](const std::string& inner, const engine::Fields& record) {
      // `inner` is joined without a separator and may be empty: then the field ItemAmount of the
      // record in Input is placed at "<place>.Input.ItemAmount".
      FollowReferences(record, at + inner, context);
    });
  }
}

}  // namespace check
