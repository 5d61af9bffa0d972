/*
 * Checks that colour and scale tweens hold their start during the wait, then run, and give the
 * node its own values back when it is disabled, and that a colour tween without a sprite is
 * reported.
 */
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

using TweenningTest = EngineTest;

TEST_F(TweenningTest, PlaysAfterItsWaitEachTimeItIsEnabledAndIsUndoneWhenDisabled) {
  Node* node = Make(R"({"Scale": [3, 4], "Components": {"SpriteRenderer": {"Color": "#0000ff"},
    "TweenningColor": {"start": "#000000", "end": "#ff0000", "wait": 0.5, "ease": "Linear"},
    "TweenningScale": {"wait": 0.5}}})");
  const Color& color = node->Get<SpriteRenderer>()->Color;
  for (int run = 0; run < 2; ++run) {
    node->SetActive(true);
    StepSeconds(0.4f);
    EXPECT_EQ(color, (Color{0, 0, 0}));
    EXPECT_EQ(node->LocalScale(), Vec3(1));
    // 0.4 s + 0.6 s is 1 s after enabling, so 0.5 s past the wait: halfway from black to red, R is
    // 0.5.
    StepSeconds(0.6f);
    EXPECT_NEAR(color.R, 0.5f, 0.03f);
    EXPECT_NEAR(node->LocalScale().y, 1.75f, 0.03f);
    node->SetActive(false);
    StepSeconds(1);
    EXPECT_EQ(color, (Color{0, 0, 1}));
    EXPECT_EQ(Vec2(node->LocalScale()), Vec2(3, 4));
  }
}

TEST_F(TweenningTest, ANodeWithNothingToTintIsReportedOnceAndLeftAlone) {
  Node* node = Make(R"({"Components": {"TweenningColor": {"end": "#ff0000"}, "TweenningScale": {"end": 3}}})");
  for (int run = 0; run < 2; ++run) {
    node->SetActive(false);
    node->SetActive(true);
    StepSeconds(1.5f);
  }
  EXPECT_EQ(node->LocalScale(), Vec3(3));
  // Two runs, yet one error, and the scale tween beside it still reached 3.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(node->Path()),
                                                                testing::HasSubstr("SpriteRenderer"))));
}
