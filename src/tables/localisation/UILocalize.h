#pragma once

#include <string>

#include "framework/ui/UIObject.h"

namespace engine {
class Label;
}

namespace ui {

// Shows a text key on its node's label in the current language and font, and again when the language changes.
class UILocalize : public core::UIObject {
 public:
  std::string Key;  // the text key

  void Describe(engine::Fields& f) override;

  // Both return the text shown.
  std::string Apply(std::string_view key);
  std::string Apply();
  static void ApplyAll();

 private:
  void OnCreate() override;
  void OnEnable() override { Apply(); }
  void OnDestroy() override;
};

class UILocalizeEx {
 public:
  // Gives the label's node a UILocalize if it has none, and shows the key. Returns the text shown.
  static std::string Localize(engine::Label* text, std::string_view key);
};

}  // namespace ui
