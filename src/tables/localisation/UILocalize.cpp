/*
 * Keeps a list of the existing localised labels, so that a change of language can reach them.
 * Creation adds a component to the list and destruction removes it; ApplyAll walks the list, and
 * each component looks up its stored key again.
 */
#include "tables/localisation/UILocalize.h"

#include "engine/base/PerRun.h"
#include "engine/ui/Label.h"
#include "tables/localisation/Fonts.h"
#include "tables/localisation/RowText.h"

namespace ui {
namespace {

const engine::Registered<UILocalize> registered{"UILocalize"};

struct All : std::vector<engine::Handle<UILocalize>> {};

}  // namespace

void UILocalize::Describe(engine::Fields& f) { f("Key", Key, engine::Refers::TextKey); }

std::string UILocalize::Apply(std::string_view key) {
  Key = key;
  return Apply();
}

std::string UILocalize::Apply() {
  std::string text = table::RowText::GetString(Key);
  // A node without a label still yields the text, but nothing is drawn.
  if (auto* label = GetNode()->Get<engine::Label>()) {
    label->SetFont(table::Fonts::GetTMFont());
    label->SetText(text);
  }
  return text;
}

void UILocalize::ApplyAll() {
  for (const auto& label : engine::PerRun<All>()) label->Apply();
}

void UILocalize::OnCreate() { engine::PerRun<All>().emplace_back(this); }

void UILocalize::OnDestroy() {
  std::erase_if(engine::PerRun<All>(), [this](const auto& label) { return label == this; });
}

std::string UILocalizeEx::Localize(engine::Label* text, std::string_view key) {
  // Without a label there is no node to hold a component, so the text won't follow a later change
  // of language.
  if (!text) return table::RowText::GetString(key);
  UILocalize* localize = text->GetNode()->Get<UILocalize>();
  // A second component on the node would put its own key back at the next change of language, so
  // one that exists is reused.
  return (localize ? localize : text->GetNode()->Add<UILocalize>())->Apply(key);
}

}  // namespace ui
