/*
 * Gives monsters attack parts built as JSON and follows an attack from wind-up to wound, including
 * what happens when the monster dies or goes back to the pool in between. The helpers wrap a skill
 * and its component fields into a child node, spawn a monster with it, and wait until the model
 * shows an attack. Damage is read from the hero's health, which is not reset within a test, so
 * expected wounds add up from check to check.
 */
#include <fmt/core.h>

#include <algorithm>

#include "tables/localisation/RowText.h"
#include "ui/widgets/UISpeechBubble.h"
#include "world/CombatFixture.h"
#include "world/characters/DDestroy.h"
#include "world/monsters/attacks/AMonsterAttackMelee.h"

namespace {

using controller::CMonster;

class MonsterAttackTest : public CombatFixture {
 protected:
  MonsterAttackTest() {
    // The constructor runs before SetUp, so the table is in place when the stage starts.
    Replace("Tables/SpeechBubble.json",
            R"([{"Id": 1, "SpeechType": "MonsterAttack", "Key": "NotifyFull", "Duration": 2000, "Chance": 1}])");
  }
  void SetUp() override { Start(); }

  // A child node for a template. `skill` and `fields` are the insides of JSON objects.
  static std::string Part(std::string_view name, std::string_view type, std::string_view skill,
                          std::string_view fields = "", std::string_view children = "") {
    // Doubled braces come out of fmt as single ones. The fields stand before RowSkill and need a
    // trailing comma unless they are empty; the skill text follows a comma, so it must not be
    // empty or end with one.
    return fmt::format(R"("{}": {{"Layer": "Sensor", "Children": {{{}}}, "Components": {{
      "CircleCollider": {{"IsTrigger": true, "Radius": 2}}, "{}": {{{} "RowSkill": {{"Level": 1, {}}}}}}}}})",
                       name, children, type, fields, skill);
  }
  static std::string Shot(std::string_view fields = "") {
    return Part("Shot", "AMonsterAttackUse", R"("Id": 50, "SkillType": "Emit", "Cooltime": 9000, "Chance": 5)", fields);
  }
  // Whether a bubble over the monster shows its attack line.
  static bool Says(const CMonster* monster) {
    // Both the node and the text are compared, so a bubble over another monster or with another
    // line does not count.
    const auto bubbles = UI().GetNode()->GetAllInChildren<ui::UISpeechBubble>();
    return std::ranges::any_of(bubbles, [&](const ui::UISpeechBubble* bubble) {
      return bubble->Node == ActorOf(monster).UINode && bubble->Text->Text() == table::RowText::GetString("NotifyFull");
    });
  }
  CMonster* SpawnWith(const std::string& parts, engine::Vec2 at = {1.5f, 0}) { return Spawn(at, "{" + parts + "}"); }
  bool StepUntilWindUp(const CMonster* monster) {
    return StepUntil([&] { return ActorOf(monster).Model->IsAttack(); }, 1);
  }
  static int Wounds() { return 100 - HealthOf(&Hero()); }
  void ExpectKilledInWindUpToSpeakAndFire(const std::string& attack) {
    CMonster* monster = SpawnWith(attack);
    ASSERT_TRUE(StepUntilWindUp(monster));
    // The death has to fall between the start of the wind-up and the shot. The line must still be
    // unsaid here and appear with the wound, not with the death.
    monster->Die(nullptr);
    EXPECT_FALSE(Says(monster));
    ASSERT_TRUE(StepUntil([] { return Wounds() > 0; }, 1));
    EXPECT_EQ(Wounds(), 10);
    EXPECT_TRUE(Says(monster));
  }
};

TEST_F(MonsterAttackTest, TheLowestOrderGoesFirstAndEachFiresAfterItsWindUp) {
  // The rush stands second in the JSON but has the lower Chance, 2 against 5, and must go first.
  // The speed of 500 without a wound shows that it did.
  CMonster* monster = SpawnWith(
      Shot() + "," + Part("Rush", "AMonsterFever", R"("Id": 50, "Cooltime": 9000, "Chance": 2)", R"("Duration": 1,)"));
  ASSERT_TRUE(StepUntilWindUp(monster));
  EXPECT_LT(ActorOf(monster).Model->GetNode()->LocalScale().x, 0);
  StepSeconds(0.45f);
  // The monster stands still 0.45 s into the wind-up and rushes at 0.65 s, so the attack goes off
  // between the two.
  EXPECT_EQ(monster->GetMoveSpeed(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(monster->GetMoveSpeed(), 500);
  EXPECT_EQ(Wounds(), 0);
  StepSeconds(5);
  EXPECT_EQ(monster->GetMoveSpeed(), 0);
  EXPECT_EQ(Wounds(), 10);
  StepSeconds(6);
  EXPECT_EQ(Wounds(), 20);
}

TEST_F(MonsterAttackTest, AWindUpCutShortByThePoolFiresNothingAndTheNextUseAttacksAgain) {
  CMonster* monster = SpawnWith(Shot());
  const actor::AMonster* body = &ActorOf(monster);
  ASSERT_TRUE(StepUntilWindUp(monster));
  monster->Doing<doing::DDestroy>();
  Step(2);
  monster = SpawnWith(Shot());
  // Without the same pooled body the test would prove nothing, as a fresh one has no old wind-up
  // to carry over.
  ASSERT_EQ(&ActorOf(monster), body);
  EXPECT_EQ(Wounds(), 0) << "the old wind-up, due during the new entrance, went off";
  StepSeconds(2);
  EXPECT_EQ(Wounds(), 10);
}

// What the monster began goes off, with the line said on firing.
TEST_F(MonsterAttackTest, AMonsterKilledDuringItsWindUpStillSpeaksAndShoots) {
  ExpectKilledInWindUpToSpeakAndFire(Shot(R"("SpeechId": 1,)"));
}

TEST_F(MonsterAttackTest, AMonsterKilledDuringItsWindUpStillSpeaksAndSwings) {
  ExpectKilledInWindUpToSpeakAndFire(
      Part("Swing", "AMonsterAttackMelee", R"("Cooltime": 9000)", R"("Left": "Left", "Right": "Right", "SpeechId": 1,)",
           Part("Left", "AMelee", R"("Id": 50)") + "," + Part("Right", "AMelee", R"("Id": 50)")));
}

TEST_F(MonsterAttackTest, ASwingOpensTheBoxOnTheTargetsSideAndHitsOnce) {
  const CMonster* monster =
      SpawnWith(Part("Swing", "AMonsterAttackMelee", R"("Cooltime": 9000)", R"("Left": "Left", "Right": "Right",)",
                     Part("Left", "AMelee", R"("Id": 50)") + "," + Part("Right", "AMelee", R"("Id": 55)")));
  const actor::AMelee* left = ActorOf(monster).GetNode()->GetInChildren<actor::AMonsterAttackMelee>()->Left;
  EXPECT_FALSE(left->IsLive());
  // The box is closed before the swing, opens within a second and is closed again 0.6 s later.
  // Total wounds of 10 show that the open box hit the target a single time.
  EXPECT_TRUE(StepUntil([&] { return left->IsLive(); }, 1));
  StepSeconds(0.6f);
  EXPECT_FALSE(left->IsLive());
  EXPECT_EQ(Wounds(), 10);
}

TEST_F(MonsterAttackTest, ContactHurtsOnceASecondWhileTheMonsterLives) {
  CMonster* monster = SpawnWith(Part("Touch", "AMonsterAttackColider", R"("Id": 50)"), {4, 0});
  // Moving the monster in from a distance sets the moment of first contact. Hits at about 0, 1 and
  // 2 seconds make 30 within 2.5 s.
  monster->SetPosition({1, 0, 0});
  StepSeconds(2.5f);
  EXPECT_EQ(Wounds(), 30);
  monster->Die(nullptr);
  // Longer than the one second between hits, so a dead monster that still hurt would show.
  StepSeconds(1.2f);
  EXPECT_EQ(Wounds(), 30);
}

TEST_F(MonsterAttackTest, ADeathAttackFiresOnceInEachLife) {
  // The wounds run on over both passes: a burst that fired twice in one life, or not at all in the
  // second, would miss 10 or 20.
  for (const int wounds : {10, 20}) {
    SpawnWith(Part("Burst", "AMonsterAttackDie", R"("Id": 50, "SkillType": "Emit")"))->Die(nullptr);
    StepSeconds(3);
    EXPECT_EQ(Wounds(), wounds);
  }
}

}  // namespace
