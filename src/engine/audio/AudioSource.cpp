/*
 * Keeps a clip's playing state by the real-time clock and starts or stops a mixer voice alongside.
 * The position is offset_ plus the time since startedAt_ while running, and offset_ alone
 * otherwise.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioState.h"
#include "engine/base/Fields.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

const Registered<AudioSource> registered{"AudioSource"};

}  // namespace

void AudioSource::Describe(Fields& f) {
  f("Clip", Clip, Refers::Audio);
  f("Volume", Volume);
  f("Loop", Loop);
}

void AudioSource::Play() {
  if (IsPlaying() || !IsLive()) return;
  // The clip has run out by the clock but was never stopped; Stop rewinds it, so it starts over.
  if (running_) Stop();

  AudioState& audio = PerRun<AudioState>();
  const AudioClip* clip = audio.Clips.Find(Clip);
  if (!clip) return;
  running_ = true;
  looping_ = Loop;
  length_ = clip->Length;
  startedAt_ = Time::Real();
  // An offset_ set at or past the end of a clip that doesn't loop leaves nothing to hear, so no
  // voice is started.
  if (IsPlaying()) voice_ = audio.Device.Start(*clip, Position(), Loop, Volume);
}

void AudioSource::Pause() {
  if (!running_) return;
  // A clip that has ended by the clock is left to ring out: the device runs a buffer behind.
  const bool playing = IsPlaying();
  if (playing) PerRun<AudioState>().Device.Stop(voice_);
  // Position has to be read while running_ is still set, or it would give the old offset_.
  offset_ = playing ? Position() : 0;
  running_ = false;
  voice_ = 0;
}

void AudioSource::Stop() {
  Pause();
  offset_ = 0;
}

bool AudioSource::IsPlaying() const { return running_ && (looping_ || Elapsed() < length_); }

float AudioSource::Position() const {
  if (!running_) return static_cast<float>(offset_);
  // A looping clip of 4 seconds stands at 1.5 after 9.5 seconds.
  return static_cast<float>(looping_ ? std::fmod(Elapsed(), length_) : std::min(Elapsed(), length_));
}

void AudioSource::SetPosition(float seconds) {
  const bool playing = IsPlaying();
  // Play does nothing while playing, so a move within a playing clip is a pause and a fresh start.
  Pause();
  offset_ = seconds > 0 ? seconds : 0;
  if (playing) Play();
}

void AudioSource::OnDisable() { Stop(); }

double AudioSource::Elapsed() const { return offset_ + (Time::Real() - startedAt_); }

}  // namespace engine
