/*
 * Plays clips with and without an audio device and checks what the sources and SDL_mixer report.
 * OpenDevice chooses the driver: an unknown name makes opening fail, and SDL's dummy driver plays
 * without hardware. Positions are checked against the length that is read from the clip's own
 * bytes.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Decoders.h"
#include "engine/audio/OggLength.h"
#include "engine/base/Content.h"
#include "engine/base/Time.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

class AudioSourceTest : public EngineTest {
 protected:
  AudioSource* Start(const std::string& clip, bool loop = false) {
    auto* source = Node::Create("Source")->Add<AudioSource>();
    source->Clip = clip;
    source->Loop = loop;
    source->Play();
    return source;
  }
  static bool OpenDevice(const char* driver) {
    // The override priority wins over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return Audio::OpenDevice();
  }

  // Each of these is made from the one before, so their order matters.
  const std::string jingle_ = "Audio/DungeonClear";
  const std::string bytes_ = Content::Read(jingle_ + ".ogg").value();
  const float length_ = static_cast<float>(OggLength(bytes_).value());
};

TEST_F(AudioSourceTest, WithNoDeviceAClipEndsAfterItsLengthInRealTimeLessItsPauses) {
  EXPECT_FALSE(OpenDevice("no-such-driver"));
  Time::SetScale(0);
  AudioSource* once = Start(jingle_);
  AudioSource* looping = Start(jingle_, true);
  // `once` stops at 0.5 of its length, and the long frame after its pause must not count. It goes
  // on to 0.95 and ends at 1.05, while `looping` has run 4.05 lengths and so stands at 0.05.
  Step(1, length_ / 2);
  once->Pause();
  Step(1, length_ * 3);
  EXPECT_FALSE(once->IsPlaying());

  once->Play();
  Step(1, length_ * 0.45f);
  EXPECT_TRUE(once->IsPlaying());
  Step(1, length_ * 0.1f);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_NEAR(looping->Position(), length_ * 0.05f, 0.001f);

  // A clip that has ended starts again from its beginning.
  once->Play();
  EXPECT_TRUE(once->IsPlaying() && once->Position() == 0);
  looping->GetNode()->SetActive(false);
  EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioSourceTest, OnADeviceMusicFollowsItsSourceAndAFloodOfOneEffectTakesFewVoices) {
  ASSERT_TRUE(OpenDevice("dummy"));
  AudioSource* music = Start("Audio/Title", true);
  EXPECT_TRUE(Mix_PlayingMusic());
  Step(1, 2);
  music->Pause();
  EXPECT_FALSE(Mix_PlayingMusic());

  AudioSource* event = Start("Audio/Fever", true);
  // SDL_mixer has a single music stream, which `event` has taken over by now.
  music->Stop();
  EXPECT_TRUE(Mix_PlayingMusic()) << "stopping one source must not silence another";
  event->GetNode()->Destroy();
  EXPECT_FALSE(Mix_PlayingMusic());

  for (int i = 0; i < 100; ++i) Start(jingle_);
  // Channel -1 asks for the number of all channels that are playing.
  EXPECT_THAT(Mix_Playing(-1), testing::AllOf(testing::Ge(1), testing::Le(4)));
}

TEST_F(AudioSourceTest, TheLengthIsTheDecodersAndBadClipsAreReportedOnce) {
  ASSERT_TRUE(OpenDevice("dummy"));
  // Right after the device opens, while the short clips are being decoded on a thread of their own.
  EXPECT_NEAR(length_, Decoders::Length(bytes_).value_or(0), 0.001);

  Content::Override("Cut.ogg", bytes_.substr(0, 40));
  // The second "Cut" fails as the first did but must add no error, so two are expected for three
  // starts.
  for (const char* clip : {"Cut", "Cut", "Missing"}) EXPECT_FALSE(Start(clip)->IsPlaying());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Cut.ogg"), testing::HasSubstr("Missing.ogg")));
}

}  // namespace
