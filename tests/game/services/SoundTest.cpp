/*
 * Checks which sounds are playing as music, event tracks and effects are started, stopped and
 * switched off. Each test asks for tracks by name, moves time on with Step and compares the names
 * from Heard with those it expects.
 */
#include "engine/input/VirtualInput.h"
#include "engine/platform/Preferences.h"
#include "game/services/Sound.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundTest : public EngineTest {
 protected:
  std::vector<std::string> Heard() const {
    std::vector<std::string> keys;
    // Clones that have fallen silent stay as children, so only the playing ones count.
    for (const auto& clone : sound_->GetNode()->Children()) {
      if (clone->Get<engine::AudioSource>()->IsPlaying()) keys.push_back(clone->Name);
    }
    return keys;
  }

  Sound* sound_ = engine::Node::Create("Sound")->Add<Sound>();
};

TEST_F(SoundTest, AnEventTrackTakesTheMusicsPlaceThroughPausesAndHandsItBack) {
  sound_->PlayBGM("Cellar");
  Step(1, 2);
  // Asking again for the track that is playing must not restart it, or the position checked below
  // would be 0.
  sound_->PlayBGM("Cellar");
  sound_->PlayEventBGM("Fever");
  Step(1, 3);
  engine::VirtualInput::SetMinimized(true);
  Step();
  EXPECT_THAT(Heard(), IsEmpty());
  engine::VirtualInput::SetMinimized(false);
  Step();
  EXPECT_THAT(Heard(), ElementsAre("Fever"));

  sound_->StopEventBGM();
  EXPECT_THAT(Heard(), ElementsAre("Cellar"));
  // The 2 comes from the one long frame before Fever. The 3 seconds under Fever must not count, or
  // it would be 5.
  EXPECT_NEAR(sound_->BGM->Position(), 2, 0.001f);
}

TEST_F(SoundTest, AMissingEventTrackStillHoldsTheMusicUntilItIsStopped) {
  sound_->PlayBGM("Cellar");
  sound_->PlayEventBGM("Sneeze");
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown Sound Sound/Sneeze"));
  EXPECT_THAT(Heard(), IsEmpty());
  sound_->StopEventBGM();
  EXPECT_THAT(Heard(), ElementsAre("Cellar"));
}

TEST_F(SoundTest, TheMusicSwitchRulesBothTracksAndIsStored) {
  sound_->PlayBGM("Cellar");
  sound_->PlayEventBGM("Fever");
  sound_->ActiveBGM(false);
  EXPECT_THAT(Heard(), IsEmpty());
  sound_->ActiveBGM(true);
  EXPECT_THAT(Heard(), ElementsAre("Fever"));

  sound_->ActiveBGM(false);
  sound_->StopEventBGM();
  // With the switch off, an event track is dropped but plain music is remembered, so Forge is
  // heard later and not Story.
  sound_->PlayEventBGM("Story");
  sound_->PlayBGM("Forge");
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_FALSE(engine::Node::Create("Next start")->Add<Sound>()->IsOnBGM);
  sound_->ActiveBGM(true);
  EXPECT_THAT(Heard(), ElementsAre("Forge"));
}

TEST_F(SoundTest, EffectsOverlapAndTheirClonesAreReused) {
  for (int round = 0; round < 3; ++round) {
    sound_->PlayAFX("Click");
    sound_->PlayAFX("Click");
    EXPECT_THAT(Heard(), ElementsAre("Click", "Click"));
    Step(1, 5);
  }
  // Three rounds of two clicks leave two clones, not six, as the 5 second frame lets each pair end
  // first.
  EXPECT_EQ(sound_->GetNode()->Children().size(), 2u);

  sound_->PlayAFX("Sneeze");
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown Sound Sound/Sneeze"));
  sound_->ActiveAFX(false);
  sound_->PlayAFX("Click");
  EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
