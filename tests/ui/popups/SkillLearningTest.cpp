/*
 * Follows skill learning from the timer through the offer of cards to the next timer, with its
 * re-rolls, time cuts and restarts, and checks the chances shown in the skill book. Most tests
 * build a saved user whose learning is under way, wait for the offer to open, and then press cards
 * or buttons. Levels and seconds in that record decide which case is reached: whether the cut is
 * explained, how much it takes off, and whether the time away is enough to finish. Expected values
 * come from the bag, the running content and the popup's own cards.
 */
#include <fmt/core.h>

#include "game/services/CBeginnerQuest.h"
#include "tables/RowEx.h"
#include "ui/popups/PopupTest.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/popups/UIPopupSelectSkill.h"
#include "ui/popups/UIPopupSkillList.h"
#include "ui/popups/UISelectSkill.h"
#include "ui/widgets/UIContentProgress.h"
#include "ui/widgets/UIGuide.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UISkill.h"
#include "ui/widgets/UISkillListSimple.h"
#include "ui/widgets/UITimeReduce.h"
#include "world/hero/CPlayer.h"
#include "world/skills/SkillManager.h"

namespace {

using Skills = std::vector<std::pair<int, int>>;

class SkillLearningTest : public PopupTest {
 protected:
  // Short learning times let the tests sit through them. The table is replaced in the constructor,
  // so it is in place before a test starts the game.
  SkillLearningTest() {
    Replace("Tables/Time.json", R"([{"SkillLearnSec": 5}, {"SkillLearnSec": 12}, {"SkillLearnSec": 40}])");
  }

  // Owns those skills at those levels, and is learning the last for that long.
  void StartLearning(const Skills& skills, int seconds) {
    User user{.Idx = "learner"};
    for (const auto& [id, level] : skills) Inventory{user}.LearnSkill(id, level);
    Contents{user}.StartContent(ContentCatetory::LearnSkill, skills.back().first, skills.back().second, seconds);
    Start(user);
  }
  // The extra 0.3 seconds put the callers' presses later than the first moment at which the popup
  // counts as open.
  void AwaitOffer() {
    ASSERT_TRUE(StepUntil([] { return Offer().IsOpened(); }));
    StepSeconds(0.3f);
  }

  static ui::UIPopupSelectSkill& Offer() { return Popup<ui::UIPopupSelectSkill>(); }
  // Cards that are not open are left out, and the rest are sorted. Two offers are therefore equal
  // when they hold the same skills at the same levels, whatever the order of the cards.
  static Skills Offered() {
    Skills skills;
    for (const ui::UISelectSkill* card : Offer().skills)
      if (card->IsOpened()) skills.emplace_back(card->UISkill->SkillId, card->UISkill->Level);
    std::ranges::sort(skills);
    return skills;
  }
  static ContentWarapper Learning() { return FrameworkEx::Contents()->GetLearningSkill(); }
  static int BonusesTaken() { return controller::CBeginnerQuest::Current()->GetRecord(table::QuestType::ViewAd); }
};

TEST_F(SkillLearningTest, FirstChoiceActsAtOnceAndTheNextOfferWaitsForItsTimer) {
  Play();
  AwaitOffer();
  EXPECT_EQ(Offered(), (Skills{{3001, 1}, {3005, 1}, {3006, 1}}));
  EXPECT_FALSE(IsShown(Offer().btn_refresh));

  const int chosen = Offer().skills[1]->UISkill->SkillId;
  Press(Offer().skills[1]);
  EXPECT_TRUE(GameRuns());
  EXPECT_TRUE(controller::CPlayer::Current->SkillManager->GetSkill(chosen)->SkillSlot);
  EXPECT_TRUE(Bag().GetItem(ItemCatetory::Skill, chosen, 1).IsValid());
  // The expected time is read from the replaced table, and the same number is then stepped, so the
  // test follows the table if it changes.
  const int seconds = table::RowEx::GetRowTime(FrameworkEx::Rows(), 1).SkillLearnSec;
  EXPECT_EQ(Learning().DurationSec(), seconds);

  StepSeconds(static_cast<float>(seconds));
  EXPECT_TRUE(GameRuns());
  EXPECT_FALSE(UI().TopUIRoot->GetNode()->GetInChildren<ui::UISkill>()) << "the flying card is left over";
  AwaitOffer();
  EXPECT_EQ(Offer().UISkillListSimple->UIIcons.size(), 2u);
}

TEST_F(SkillLearningTest, AnOfferHasTwoRerollsAndSurvivesTheBackKey) {
  StartLearning({{1, 1}, {3001, 1}}, 5);
  AwaitOffer();
  // The first re-roll is free of any bonus and the second goes through the ad button, so the
  // ViewAd record below stands at 1 and not 2.
  for (const engine::Button* reroll : {Offer().btn_refresh, Offer().btn_refresh_ad}) {
    const Skills before = Offered();
    Press(reroll);
    EXPECT_NE(Offered(), before);
  }
  for (const engine::Button* reroll : {Offer().btn_refresh, Offer().btn_refresh_ad, Offer().btn_refresh_gold})
    EXPECT_FALSE(IsShown(reroll));
  EXPECT_EQ(BonusesTaken(), 1);

  // Back on an open offer brings up a question; cancelling it leads back to the cards, which can
  // still be picked.
  PressBack();
  StepSeconds(0.3f);
  Press(Popup<ui::UIPopupMessageBox>().button_cancel);
  Press(Offer().skills[0]);
  // Two skills at level 1 make 2, and the picked card adds 1. Cards that were re-rolled away add
  // nothing.
  EXPECT_EQ(Bag().SkillTotalLevel(), 3);
  EXPECT_TRUE(GameRuns());
}

// Leaving the game with an offer open, by quitting or by having it killed, is no free re-roll: the offer comes back
// the same, and so does each re-roll of it.
TEST_F(SkillLearningTest, AnOfferAndItsRerollsComeBackTheSameAfterARestart) {
  StartLearning({{1, 1}, {3001, 1}}, 5);
  AwaitOffer();
  const Skills first = Offered();
  Press(Offer().btn_refresh);
  const Skills rerolled = Offered();
  ASSERT_NE(rerolled, first);
  // The second pass begins where the first one ended, with the offer already re-rolled. It must
  // still come back as the first draw, so a restart neither moves the draw on nor lets the player
  // reach a third set.
  for (const bool killed : {false, true}) {
    killed ? Kill(30) : Quit(30);
    Play();
    AwaitOffer();
    EXPECT_EQ(Offered(), first) << (killed ? "killed" : "quit");
    Press(Offer().btn_refresh);
    EXPECT_EQ(Offered(), rerolled) << (killed ? "killed" : "quit");
  }
}

TEST_F(SkillLearningTest, TheCoinRerollTakesCoinsOnlyWhenThereAreEnough) {
  StartLearning({{1, 1}, {3001, 1}}, 5);
  AwaitOffer();
  // The first coin re-roll costs 89, so 232 - 89 leaves 143. The next one asks 144, a single coin
  // more than is left, and must change neither the purse nor the cards.
  Bag().AddCurrency(Inventory::kCoin, 1, 89 + 143);
  Offer().OnRefreshGoldSkill();
  EXPECT_EQ(Bronze(), 143);

  const Skills before = Offered();
  Press(Offer().btn_refresh_gold);
  EXPECT_EQ(Offer().text_gold->Text(), "144");
  EXPECT_EQ(Bronze(), 143);
  EXPECT_EQ(Offered(), before);
}

TEST_F(SkillLearningTest, TheSeventhLevelExplainsTheCutWhichEndsAShortLearning) {
  // Levels 3 and 3 make six, so the card picked below is the seventh level, the one that brings
  // the explanation.
  StartLearning({{1, 3}, {3001, 3}}, 5);
  const auto* cut = Find<ui::UITimeReduce>();
  EXPECT_FALSE(IsShown(cut));
  AwaitOffer();
  Press(Offer().skills[0]);
  StepSeconds(1.5f);
  Press(Popup<ui::UIPopupMessageBox>().button_ok);
  EXPECT_TRUE(engine::Preferences::HasKey("PushSkill"));

  // Of the table's times, just the 40-second one can leave more than 20. The offer then opens
  // within 10 seconds of the press, which the timer alone could not do.
  ASSERT_GT(Learning().RemainSec(), 20);
  Press(cut);
  EXPECT_TRUE(StepUntil([] { return Offer().IsOpened(); }, 10));
  // This cut does not count as a viewed ad, unlike the five in the long learning further down.
  EXPECT_EQ(BonusesTaken(), 0);
}

// However the player puts the explanation away, its guide then points at the cut.
class LearningNoteTest : public SkillLearningTest, public testing::WithParamInterface<const char*> {};

TEST_P(LearningNoteTest, EveryAnswerLeadsToTheGuideOfTheCut) {
  // These guides are marked as done beforehand, so they do not take the place of the one under
  // test.
  for (const char* guide : {"Joystic", "Telescope", "FreeReward", "Levelup", "BeginnerQuest", "Costume"})
    engine::Preferences::SetInt(guide, 1);
  StartLearning({{1, 3}, {3001, 3}}, 5);
  AwaitOffer();
  Press(Offer().skills[0]);
  StepSeconds(1.5f);
  const auto& note = Popup<ui::UIPopupMessageBox>();
  ASSERT_TRUE(note.IsOpened());
  const std::string_view answer = GetParam();
  if (answer == "Ok") Press(note.button_ok);
  if (answer == "Cancel") Press(note.button_cancel);
  if (answer == "Backdrop") Tap(engine::Vec2{360, 60});
  if (answer == "BackKey") PressBack();
  StepSeconds(0.3f);

  EXPECT_TRUE(GameRuns());
  const ui::UIGuide* pointer = nullptr;
  // Inactive nodes are searched too, so a guide that exists but is not showing fails at IsOpened,
  // apart from one that is not there at all.
  UI().GetNode()->ForEachInChildren<ui::UIGuide>(engine::Inactive::Include, [&](const ui::UIGuide& guide) {
    if (guide.Key == ui::Guide::TimeReduce) pointer = &guide;
  });
  ASSERT_TRUE(pointer);
  EXPECT_TRUE(pointer->IsOpened());
}

// The answer also becomes the end of the test's name, where GoogleTest takes letters and digits
// and wants no two alike.
INSTANTIATE_TEST_SUITE_P(Answers, LearningNoteTest, testing::Values("Ok", "Cancel", "Backdrop", "BackKey"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(SkillLearningTest, AMissingLearningEffectDoesNotHoldBackTheExplanation) {
  // Takes both effect files away before the game starts. The failed loading has to be reported as
  // an error, yet the message box must still open.
  Replace("Actors/Effect/Learn.json", std::nullopt);
  Replace("Actors/Effect/LearnPassive.json", std::nullopt);
  StartLearning({{1, 3}, {3001, 3}}, 5);
  AwaitOffer();
  Press(Offer().skills[0]);
  StepSeconds(1.5f);
  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_TRUE(Popup<ui::UIPopupMessageBox>().IsOpened());
}

TEST_F(SkillLearningTest, ALongLearningTakesFiveCutsAMinuteApart) {
  // Ten hours are long enough for five cuts of 3600 seconds, which take 18000 of the 36000, so the
  // learning cannot end during the loop.
  StartLearning({{1, 4}, {3001, 4}}, 36000);
  const auto* cut = Find<ui::UITimeReduce>();
  for (int cuts = 1; cuts <= 5; ++cuts) {
    const engine::DateTime end = Learning().End();
    Press(cut);
    // 590 steps of 0.1 make 59 seconds, just short of the minute for which the button stays away.
    Step(590, 0.1f);
    EXPECT_FALSE(IsShown(cut));
    // Comparing the end times, not the seconds left, keeps the time stepped in between out of the
    // sum.
    EXPECT_EQ(end.SecondsSince(Learning().End()), 3600);
    Root().CoffeeTime->Reset();
    // Up to 2 more seconds carry the wait past the minute. The button comes back after cuts 1 to 4
    // and stays away after the fifth.
    EXPECT_EQ(StepUntil([cut] { return IsShown(cut); }, 2), cuts < 5);
  }
  EXPECT_EQ(BonusesTaken(), 5);
}

TEST_F(SkillLearningTest, AnHourIsCutByTenMinutesAndGoesOnAfterARestart) {
  StartLearning({{1, 4}, {3001, 4}}, 3600);
  Press(Find<ui::UITimeReduce>());
  StepSeconds(5);
  const int left = Learning().RemainSec();
  // 3600 less the cut of 600 and the 5 seconds stepped is about 2995; the margin of 20 covers the
  // time that the press itself takes.
  EXPECT_NEAR(left, 3000, 20);

  Quit(1000);
  Play();
  Step(5);
  EXPECT_TRUE(IsShown(Find<ui::UIContentProgress>()));
  EXPECT_NEAR(Learning().RemainSec(), left - 1000, 20);
  // About 1995 seconds were left after the first absence, so 2000 more away finish the learning
  // and the offer is due on return.
  Quit(2000);
  Play();
  AwaitOffer();
}

TEST_F(SkillLearningTest, TheBookShowsEachSkillOnceWithTheChanceOfItsNextLevel) {
  Replace("Tables/Skill.json", R"([
    {"Id": 1, "Level": 2, "Icon": "SkillKnife"}, {"Id": 1, "Level": 3, "Icon": "SkillKnife", "Chance": 30},
    {"Id": 3001, "Level": 1, "Icon": "SkillFireball", "Chance": 10}, {"Id": 3005, "Level": 1, "Icon": "SkillChainLightning"},
    {"Id": 4001, "Level": 1, "Icon": "SkillKnifeStorm", "Fever": true}])");
  StartLearning({{3005, 1}, {1, 2}}, 3600);
  // The book is opened twice, because a second opening must not add its cards to those of the
  // first.
  for (int opening = 0; opening < 2; ++opening) {
    PressTab(Tab::Skill);
    std::vector<std::string> cards;
    for (const ui::UISkill* card : Popup<ui::UIPopupSkillList>().UISkills)
      cards.push_back(fmt::format("{} {} {} {}", card->SkillId, card->IsHasStyle(), card->item->text_level->Text(),
                                  card->Chance->IsActive() ? card->text_chance->Text() : "-"));
    // A chance is the weight of a skill's next level among those that have one: 30 of 30 + 10 is
    // 75%, and 10 of 40 is 25%. Skill 3005 has no second level in the table, so it shows none. The
    // two rows of skill 1 give one card, and the Fever skill gets no card.
    EXPECT_EQ(cards, (std::vector<std::string>{"3005 true Lv.1 -", "1 true Lv.2 75.000%", "3001 false Lv.0 25.000%"}));
    PressBack();
  }
}

}  // namespace
