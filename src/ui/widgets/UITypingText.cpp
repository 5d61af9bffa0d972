#include "ui/widgets/UITypingText.h"

#include "engine/base/Fields.h"
#include "tables/localisation/UILocalize.h"

namespace ui {

const engine::Registered<UITypingText> registeredTypingText{"UITypingText"};

void UITypingText::Describe(engine::Fields& f) {
  f("Wait", Wait);
  f("Key", Key, engine::Refers::TextKey);
  f("Duration", Duration);
}

void UITypingText::OnCreate() {
  Text = GetNode()->Get<engine::Label>();
  Text->SetText("");
}

// The label holds the whole text from the start, so that words don't jump to the next line as they grow.
void UITypingText::Typing() {
  UILocalizeEx::Localize(Text, Key);
  Text->VisibleCharacters = 0;
  Sequence.Kill();
  Sequence = engine::Sequence(this)
                 .Delay(Wait)
                 .Append(engine::tween::Field(Text, &engine::Label::VisibleCharacters, Text->CharacterCount(), Duration)
                             .With(engine::Ease::Linear))
                 .OnComplete([this] { Text->VisibleCharacters = -1; });
}

}  // namespace ui
