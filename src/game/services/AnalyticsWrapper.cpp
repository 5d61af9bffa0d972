/*
 * Turns moments of play into named analytics events and times a new player's first session. SignUp
 * marks the player as new, Login stamps the start, and the two promotion methods raise and lower
 * IsAd around a video. AppPause reads all of that state and clears the new-player mark, so the
 * play time is sent once per sign-up.
 */
#include "game/services/AnalyticsWrapper.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/services/Services.h"
#include "framework/Logger.h"

using engine::AnalyticsService;

namespace {

AnalyticsService& Service() { return *engine::Services::Get().Analytics; }

void Send(const std::string& name) { Service().LogEvent(name, {}); }
void Send(const std::string& name, const std::string& from) { Service().LogEvent(name, {{"from", from}}); }

// The name carries the upper bound of the time band, which is itself excluded: 59.9 seconds gives
// 60, exactly 60 gives 300, and 1200 or more falls through to the last name.
std::string PlayTimeEvent(float seconds) {
  for (const int bound : {60, 300, 600, 1200}) {
    if (seconds < static_cast<float>(bound)) return fmt::format("NewUser_AppPause_{}", bound);
  }
  return "NewUser_AppPause_1200_Over";
}

}  // namespace

void AnalyticsWrapper::OnCreate() {
  // An empty text means that the service is ready. Collection is switched on before the first
  // event is sent; after a problem neither happens.
  const auto start = [](const std::string& problem) {
    if (!problem.empty()) return engine::Log::Error("The analytics service can't start: {}", problem);
    Service().SetCollectionEnabled(true);
    Send(AnalyticsService::kAppOpen);
  };
  Service().CheckDependencies({this, start});
}

void AnalyticsWrapper::SignUp() {
  Send(AnalyticsService::kSignUp);
  NewUser = true;
}

void AnalyticsWrapper::Login() {
  Send(AnalyticsService::kLogin);
  CheckPlayTime = engine::Time::Real();
}

void AnalyticsWrapper::LoginFailed() { Send("LoginFailed"); }

void AnalyticsWrapper::Rated() { Send("Rated"); }

void AnalyticsWrapper::CompletedTutorial() { Send("CompletedTutorial"); }

void AnalyticsWrapper::TryPromotion(const std::string& from) {
  // While this is set, AppPause returns early and leaves NewUser alone, so the measurement stays
  // open for a later pause.
  IsAd = true;
  Send("TryPromotion", from);
  if (NewUser) Send("NewUserTryPromotion", from);
  // The source goes out both as a parameter and inside a name of its own: "coffee" gives
  // TryPromotion with that parameter, then TryPromotion_coffee.
  Send("TryPromotion_" + from);
}

void AnalyticsWrapper::ViewPromotion(const std::string& from) {
  Send(AnalyticsService::kViewPromotion, from);
  if (NewUser) Send("NewUserCompletePromotion", from);
  Send("CompletePromotion_" + from);
  IsAd = false;
}

void AnalyticsWrapper::LearnSkill(int skillId) { Send(fmt::format("LearnSkill_{}", skillId)); }

void AnalyticsWrapper::LevelUp(int level) { Send(fmt::format("LevelUp_{}", level)); }

void AnalyticsWrapper::EquipCostume(int coustumeId) { Send(fmt::format("EquipCostume_{}", coustumeId)); }

void AnalyticsWrapper::ClearStage(int stageId) { Send(fmt::format("ClearStage_{}", stageId)); }

void AnalyticsWrapper::FailStage(int stageId) { Send(fmt::format("FailStage_{}", stageId)); }

void AnalyticsWrapper::CompleteConsume(int stageId, int id) { Send(fmt::format("CompleteConsume_{}_{}", stageId, id)); }

void AnalyticsWrapper::RewardBeginnerQuest(int day, table::QuestType type) {
  Send(fmt::format("RewardBeginnerQuest_{}_{}", day, engine::EnumName(type)));
}

void AnalyticsWrapper::AppPause() {
  core::Logger::Log(fmt::format("App Pause called IsAd:{} NewUser:{}", IsAd, NewUser));
  // Returning here keeps CheckPlayTime as well, so a later pause is still measured from the login.
  if (IsAd || !NewUser) return;
  NewUser = false;
  const float now = engine::Time::Real();
  // The exchange hands back the old stamp while storing the new one. A login at 100 and a pause at
  // 350 make 250 seconds, sent as NewUser_AppPause_300.
  Send(PlayTimeEvent(now - std::exchange(CheckPlayTime, now)));
}
