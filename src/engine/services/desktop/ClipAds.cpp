/*
 * Plays rewarded videos as cloned scene nodes. Loading only wraps the path and answers at once, so
 * a path without a usable clip is noticed in Show. Each step is also written to the event log.
 */
#include "engine/services/desktop/ClipAds.h"

#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/services/desktop/EventLog.h"
#include "engine/services/desktop/RewardedClip.h"

namespace engine {
namespace {

constexpr std::string_view kService = "ads";

class ClipVideo : public RewardedVideo {
 public:
  explicit ClipVideo(std::string path) : path_(std::move(path)) {}

  bool CanShow() const override { return !shown_; }

  // OnClosed is copied during this call, so it has to be set before; a handler assigned later is
  // not run by the clip.
  void Show(Callback<> onReward) override {
    // Marks the video as shown before anything can fail, so a second call ends in OnFailedToOpen,
    // and so does a retry after a failure.
    const Node* source = std::exchange(shown_, true) ? nullptr : Templates::LoadIfPresent(path_);
    if (!source || !source->Get<RewardedClip>()) {
      EventLog::Write(kService, "failed_to_open", {{"unit", path_}});
      OnFailedToOpen(path_ + " is no clip that can be shown");
      return;
    }

    EventLog::Write(kService, "show", {{"unit", path_}});
    Node* node = source->Clone();
    node->KeepAcrossScenes();
    // With copies of the callbacks: the clip has to answer even when this video is dropped meanwhile.
    node->Get<RewardedClip>()->Play({node, [onReward, onClosed = OnClosed](bool watched) {
                                       EventLog::Write(kService, watched ? "reward" : "closed_early");
                                       if (watched) onReward();
                                       onClosed();
                                     }});
    OnOpened();
  }

 private:
  std::string path_;
  bool shown_ = false;
};

}  // namespace

void ClipAds::Initialize(Callback<bool> done) { done(true); }

void ClipAds::LoadRewarded(const std::string& adUnit, Callback<Loaded> done) {
  EventLog::Write(kService, "load", {{"unit", adUnit}});
  done(Loaded{std::make_shared<ClipVideo>(adUnit)});
}

}  // namespace engine
