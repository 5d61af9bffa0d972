/*
 * Plays one message at a time on a single label: it pops up, holds, shrinks and closes itself. The
 * static entry looks the toast up in the current UI root and does nothing when either is absent.
 */
#include "ui/widgets/UIToastMessage.h"

#include "engine/base/Fields.h"
#include "framework/Shortcuts.h"
#include "framework/ui/UIRoot.h"
#include "tables/localisation/UILocalize.h"

namespace ui {

const engine::Registered<UIToastMessage> registeredToastMessage{"UIToastMessage"};

void UIToastMessage::Describe(engine::Fields& f) { f("text_message", text_message); }

void UIToastMessage::Show(std::string_view message) {
  const core::UIRoot* root = core::Shortcuts::UIRoot();
  if (auto* toast = root ? root->GetHUD<UIToastMessage>() : nullptr) toast->SetMessage(message);
}

UIToastMessage* UIToastMessage::SetMessage(std::string_view message) {
  const auto scale = [this](float to, float seconds) {
    return engine::tween::Scale(GetNode(), engine::Vec3(to), seconds);
  };
  // Left running, the previous sequence would close the toast in the middle of the new message.
  sequence.Kill();
  UILocalizeEx::Localize(text_message, message);
  GetNode()->SetLocalScale(engine::Vec3(0.2f));
  // The steps add up to 1.6 seconds, of which one is the hold.
  sequence = engine::Sequence(this)
                 .Unscaled()
                 .Append(scale(1.1f, 0.2f))
                 .Append(scale(1, 0.1f))
                 .AppendInterval(1)
                 .Append(scale(1.1f, 0.1f))
                 .Append(scale(0.2f, 0.2f))
                 .OnComplete([this] { Close(); });
  Open();
  return this;
}

}  // namespace ui
