/*
 * Watches the title through its overlay, Fade::Current, from the first loading message to the
 * stage or to an error that names the file. The last test starts in the test scene instead, where
 * there is a hero but no user.
 */
#include "engine/ui/Label.h"
#include "framework/IController.h"
#include "game/services/Sound.h"
#include "support/GameTest.h"
#include "ui/transitions/Fade.h"

namespace {

using testing::HasSubstr;
using ui::Fade;
using TitleTest = GameTest;

TEST_F(TitleTest, ItCountsTheTablesUnderItsMusicAndRunsThroughToTheStage) {
  UseArena();
  Launch();
  std::vector<std::string> messages;
  ASSERT_TRUE(StepUntil([&] {
    const std::string message = Fade::Current->text_message->Text();
    // A text that stands for several steps is kept once. "Scene Load 70%" ends in a percent sign
    // too, so it is kept before the wait ends.
    if (message.ends_with('%') && (messages.empty() || messages.back() != message)) messages.push_back(message);
    return message.starts_with("Scene Load");
  }));
  EXPECT_EQ(messages.front(), "Loading 1/25 2%");
  // Index 24 is the 25th message, so no table may be skipped; each is worth 2%, which makes 50%
  // for all 25.
  EXPECT_EQ(messages.at(24), "Loading 25/25 50%");
  EXPECT_EQ(messages.back(), "Scene Load 70%");
  EXPECT_EQ(Root().Sound->BGM->GetNode()->Name, "Title");

  // The exit confirmation would open unseen, and hold the time that the overlay needs to leave.
  while (Fade::Current && engine::Time::Real() < 30) {
    ASSERT_FALSE(Root().IsPause());
    PressBack();
  }
  // The loop also ends when the time reaches 30, so the overlay may still be there.
  EXPECT_FALSE(Fade::Current);
  EXPECT_EQ(Root().Sound->BGM->GetNode()->Name, "Cellar");
}

TEST_F(TitleTest, WhatCanNotBeLoadedIsNamed) {
  for (const auto& [file, name] : {std::pair{"Arena.json", "Arena"}, {"Tables/Laser.json", "Tables/Laser"}}) {
    UseArena();
    // The file exists but its JSON breaks off, so the parsing has to fail.
    Replace(file, "[{");
    Launch();
    ASSERT_TRUE(StepUntil([] { return Fade::Current->ErrorPanel->IsActive(); }));
    EXPECT_THAT(Fade::Current->text_error->Text(), HasSubstr(name));
    StepSeconds(2);
    EXPECT_FALSE(IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(name)));
    Quit();
  }
}

TEST_F(TitleTest, TheTestSceneHasAHeroWhoWalksWithoutARecord) {
  Launch("Test");
  ASSERT_TRUE(StepUntil([] { return FrameworkEx::Player() != nullptr; }));
  const float start = FrameworkEx::Player()->Position().x;
  Step(2);
  Steer({1, 0});
  StepSeconds(0.5f);
  EXPECT_GT(FrameworkEx::Player()->Position().x, start + 0.5f);
  EXPECT_FALSE(FrameworkEx::HasUser());
}

}  // namespace
