#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "framework/pools/TextMap.h"

// Music and effects by key. A sound is the template "Sound/<key>", and its clones are pooled under this node.
class Sound : public engine::Component {
 public:
  using Source = engine::Handle<engine::AudioSource>;

  std::vector<Source> PlayingAFXs;
  Source BGM;
  Source EventBGM;  // While there is one, the music waits.
  bool IsOnBGM = true;
  bool IsOnAFX = true;

  // The player's switches, which are stored. Effects that are playing go on.
  void ActiveBGM(bool isOn);
  void ActiveAFX(bool isOn);

  void PlayAFX(std::string_view key, float time = 0);
  // The track that is already the music goes on without a restart.
  void PlayBGM(std::string_view key);
  // Takes the music's place until StopEventBGM. Nothing while music is off.
  void PlayEventBGM(std::string_view key);
  void StopEventBGM();

  // Null, with an error logged, for an unknown key.
  engine::AudioSource* AllocAudioSource(std::string_view key);
  void Release(engine::AudioSource* source);

  void OnCreate() override;
  void OnFrame() override;
  void OnApplicationPause(bool pause) override;

 private:
  engine::AudioSource* AllocTrack(std::string_view key);
  void ResumeMusic();

  core::TextMap<std::vector<Source>> Container;
};
