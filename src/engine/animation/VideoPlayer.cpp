/*
 * Plays and stops by switching the Clip node on and off, and counts as playing while that node is
 * active in the hierarchy; without a Clip nothing happens.
 */
#include "engine/animation/VideoPlayer.h"

#include "engine/base/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

const Registered<VideoPlayer> registered{"VideoPlayer"};

void VideoPlayer::Describe(Fields& f) { f("Clip", Clip); }

void VideoPlayer::Play() {
  if (Clip) Clip->SetActive(true);
}

void VideoPlayer::Stop() {
  if (Clip) Clip->SetActive(false);
}

bool VideoPlayer::IsPlaying() const { return Clip && Clip->IsActiveInHierarchy(); }

}  // namespace engine
