/*
 * Checks a label that types itself out, including a second showing, and two small displays given
 * values outside their usual range.
 */
#include "support/EngineTest.h"
#include "ui/hud/SpareHud.h"
#include "ui/widgets/UITypingText.h"

namespace ui {
namespace {

using LabelWidgets = EngineTest;

TEST_F(LabelWidgets, TypingCountsCharactersAndStartsOverWhenShownAgain) {
  engine::Node* node =
      Make(R"({"Components": {"Label": {}, "UITypingText": {"Key": "あいうえおかきくけこ", "Duration": 2}}})");
  const engine::Label* label = node->Get<engine::Label>();
  for (int showing = 0; showing < 2; ++showing) {
    StepSeconds(0.9f);
    EXPECT_EQ(label->VisibleCharacters, 0);
    StepSeconds(1.1f);
    // Ten characters in 2 seconds are 5 a second. None shows at 0.9 and about 5 at 2.0, so typing
    // begins after roughly one second.
    EXPECT_NEAR(label->VisibleCharacters, 5, 1);
    node->SetActive(false);
    node->SetActive(true);
  }
  StepSeconds(3.1f);
  // A negative count means that the label no longer holds any character back.
  EXPECT_LT(label->VisibleCharacters, 0);
}

TEST_F(LabelWidgets, TheSparePiecesCopeWithOddValues) {
  engine::Node* node = Make(R"({"Components": {"Label": {}, "Slider": {}, "UITimer": {"text_time": "."},
                                               "UIExp": {"slider_exp": ".", "text_exp": "."}}})");
  const engine::Label* label = node->Get<engine::Label>();
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hour is not shown.
  node->Get<UITimer>()->SetTime(3725);
  EXPECT_EQ(label->Text(), "02:05");
  // A maximum of 0 must not be divided by, so the bar stays empty and the text reads 0/0.
  node->Get<UIExp>()->SetExp(7, 0);
  EXPECT_EQ(label->Text(), "0/0");
  EXPECT_EQ(node->Get<engine::Slider>()->Value(), 0);
}

}  // namespace
}  // namespace ui
