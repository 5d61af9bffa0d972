/*
 * Plays looping music and one-shot effects through audio sources cloned from templates and pooled
 * by key. AllocAudioSource takes a source out of its pool, and Release stops it, deactivates it
 * and puts it back. Wherever music may start again, ResumeMusic decides, preferring the event
 * track to the ordinary one and staying silent while music is off.
 */
#include "game/services/Sound.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "framework/pools/ResourceLoader.h"

using engine::AudioSource;
using engine::Preferences;

void Sound::OnCreate() {
  Preferences::SetDefaultInt("BGM", 1);
  Preferences::SetDefaultInt("AFX", 1);
  IsOnBGM = Preferences::GetInt("BGM") == 1;
  IsOnAFX = Preferences::GetInt("AFX") == 1;
}

void Sound::ActiveBGM(bool isOn) {
  IsOnBGM = isOn;
  Preferences::SetInt("BGM", isOn);
  if (isOn) return ResumeMusic();
  if (BGM) BGM->Stop();
  if (EventBGM) EventBGM->Stop();
}

void Sound::ActiveAFX(bool isOn) {
  IsOnAFX = isOn;
  Preferences::SetInt("AFX", isOn);
}

void Sound::PlayAFX(std::string_view key, float time) {
  AudioSource* source = IsOnAFX ? AllocAudioSource(key) : nullptr;
  if (!source) return;
  source->Loop = false;
  source->SetPosition(time);
  source->Play();
  // Kept here so that OnFrame can return the source to its pool once it has finished.
  PlayingAFXs.emplace_back(source);
}

void Sound::PlayBGM(std::string_view key) {
  if (BGM && BGM->GetNode()->Name == key) return;
  Release(BGM);
  BGM = AllocTrack(key);
  // During an event this plays the event track, so the new music is not heard until StopEventBGM.
  ResumeMusic();
}

void Sound::PlayEventBGM(std::string_view key) {
  if (!IsOnBGM) return;
  if (BGM) BGM->Pause();
  Release(EventBGM);
  EventBGM = AllocTrack(key);
  if (EventBGM) EventBGM->Play();
}

void Sound::StopEventBGM() {
  // EventBGM is emptied before ResumeMusic runs, which would otherwise choose the track just
  // released.
  Release(std::exchange(EventBGM, nullptr));
  ResumeMusic();
}

void Sound::ResumeMusic() {
  AudioSource* track = EventBGM ? EventBGM : BGM;
  if (IsOnBGM && track) track->Play();
}

void Sound::OnApplicationPause(bool pause) {
  if (!pause) {
    if (BGM) ResumeMusic();
    return;
  }
  if (BGM) BGM->Pause();
  if (EventBGM) EventBGM->Pause();
}

void Sound::OnFrame() {
  // A handle that has gone null is dropped as well; Release ignores it.
  std::erase_if(PlayingAFXs, [this](AudioSource* source) {
    if (source && source->IsPlaying()) return false;
    Release(source);
    return true;
  });
}

AudioSource* Sound::AllocTrack(std::string_view key) {
  AudioSource* track = AllocAudioSource(key);
  if (track) track->Loop = true;
  return track;
}

AudioSource* Sound::AllocAudioSource(std::string_view key) {
  std::vector<Source>& pool = core::EntryOf(Container, key);
  // A clone is made only when none is free: three overlapping plays of one key make three clones,
  // which later plays reuse.
  if (pool.empty()) {
    const std::string path = "Sound/" + std::string{key};
    const engine::Node* prefab = core::ResourceLoader::Load(path);
    if (!prefab || !prefab->Get<AudioSource>()) {
      engine::Log::Error("Unknown Sound " + path);
      return nullptr;
    }
    engine::Node* clone = prefab->Clone(GetNode());
    // Release finds the pool by this name, and PlayBGM compares it with the key, so it must not
    // change.
    clone->Name = key;
    pool.emplace_back(clone->Get<AudioSource>());
  }
  const Source source = pool.back();
  pool.pop_back();
  source->GetNode()->SetActive(true);
  return source;
}

void Sound::Release(AudioSource* source) {
  if (!source) return;
  source->Stop();
  source->GetNode()->SetActive(false);
  core::EntryOf(Container, source->GetNode()->Name).emplace_back(source);
}
