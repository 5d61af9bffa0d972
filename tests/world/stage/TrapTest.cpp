/*
 * Times the damage a trap deals to a hero held in place. StartWith builds a stage with one trap
 * and restarts it, so HurtsWithin counts from that restart. A second call goes on where the last
 * one ended.
 */
#include "support/StageTest.h"
#include "world/stage/traps/ATrapSaw.h"
#include "world/stage/traps/CTrap.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr engine::Vec2 kTrap{5, 0};

class Traps : public StageTest {
 protected:
  // The trap is started afresh once the safe moment that the hero begins with is over.
  void StartWith(const std::string& kind, const std::string& fields, const std::string& children = "") {
    Replace("Tables/Hit.json", R"([{"Id": 7, "Level": 1, "Damage": 9, "Path": "Actors/Effect/Fx_HitSpark"}])");
    Replace("Tables/Projectile.json", R"([{"Id": 7, "Level": 1, "Path": "Actors/Projectile/Dart", "Scale": 1000,
        "Speed": 4000, "LifeTime": 1000, "HitCount": 1, "ProjectileType": "Straight", "HitType": "Hit"}])");
    // The fields leave the component's object open, since Id and StartWait close it here.
    Place("Traps", "Trap", kind, kTrap, fields + R"("Id": 7, "StartWait": 4})", children);
    Start();
    StepSeconds(2.1f);
    TheStage().Traps[0]->Stop();
    TheStage().Traps[0]->Play();
  }

  // The seconds from now at which the hero is hurt.
  std::vector<float> HurtsWithin(float seconds) {
    std::vector<float> moments;
    for (float time = 0; time < seconds; time += kFrame) {
      // Refilled every frame, so two hits at once would show as 18 and fail the check for 9.
      Hero().SetFullHP();
      Step();
      if (const int lost = Hero().healthable->MaxHealth() - Hero().healthable->Health()) {
        EXPECT_EQ(lost, 9);
        moments.push_back(time);
      }
    }
    return moments;
  }
};

TEST_F(Traps, AnEmitterFiresOnItsBeatAndNotOnceItIsStopped) {
  StartWith("DartTrap", R"("ATrapEmit": {"Cooltime": 1, "FireTime": 1.5, )");
  StandAt(kTrap + engine::Vec2(0, -2.4f), 0);
  // The beat is 1 + 1.5 = 2.5 s, so an unstopped trap would hurt again at 12, within the five
  // silent seconds.
  EXPECT_THAT(HurtsWithin(11), ElementsAre(FloatNear(7, 0.15f), FloatNear(9.5f, 0.15f)));
  TheStage().Traps[0]->Stop();
  EXPECT_THAT(HurtsWithin(5), testing::IsEmpty());
}

TEST_F(Traps, SpikesHurtOnceEachTimeTheyAreUp) {
  StartWith("SpikeTrap", R"("ATrapSpike": {"Cooltime": 1, "Duration": 1, )");
  StandAt(kTrap, 0);
  EXPECT_THAT(HurtsWithin(7.5f), ElementsAre(FloatNear(5, 0.1f), FloatNear(7, 0.1f)));
  // The spikes rise at 4 + 1 = 5 and at 7, and are down from 8 to 9; this moves the clock from 7.5
  // to 8.2.
  StandAt({0, 0}, 0.7f);
  StandAt(kTrap, 0);
  EXPECT_THAT(HurtsWithin(0.5f), testing::IsEmpty()) << "they are down";
}

TEST_F(Traps, ASawGoesToAndFroAndHurtsAtEachPass) {
  StartWith("SawTrap", R"("ATrapSawPath": {)", R"("To": {"Position": [4, 0]})");
  // Halfway along the path, so the saw passes once on the way out and once on the way back.
  StandAt(kTrap + engine::Vec2(2, 0), 0);
  EXPECT_THAT(HurtsWithin(8.9f), ElementsAre(FloatNear(4.8f, 0.2f), FloatNear(7.2f, 0.2f)));
  EXPECT_NEAR(Named<actor::ATrapSaw>("Saw").GetPosition().x, kTrap.x, 0.01);
}

}  // namespace
