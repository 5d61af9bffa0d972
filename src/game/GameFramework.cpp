/*
 * Runs the application's root object, which starts the first scene, creates the services, answers
 * the back key and owns the player's records. OnAwake has to come first, since login and the exit
 * box use the services it creates. Login parses the User and builds the inventory, contents and
 * stage records from it, and Save hands that same User to its request. Pausing and quitting both
 * save.
 */
#include "game/GameFramework.h"

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/JsonEx.h"
#include "framework/Logger.h"
#include "framework/ui/UIRoot.h"
#include "game/flow/SceneDungeon.h"
#include "game/flow/SceneTest.h"
#include "game/flow/SceneTitle.h"
#include "game/records/Login.h"
#include "game/records/RepairRecord.h"
#include "game/records/Save.h"
#include "game/services/AnalyticsWrapper.h"
#include "game/services/AppEventsWrapper.h"
#include "game/services/InterstitialAdController.h"
#include "game/services/Push.h"
#include "game/services/RedDot.h"
#include "game/services/Review.h"
#include "game/services/RewardAd.h"
#include "game/services/Sound.h"
#include "tables/RowContainer.h"
#include "ui/popups/UIPopupMessageBox.h"
#include "ui/transitions/Fade.h"
#include "ui/transitions/UILoading.h"

namespace {

const engine::Registered<GameFramework> registered{"GameFramework"};

std::shared_ptr<core::BaseScene> FirstScene() {
  const std::string& name = engine::Scene::Name();
  // The game's own scenes all start at the title, which is given the dungeon scene; a scene of
  // another name runs as a test.
  if (name == "GameFramework" || name == "Title" || name == "Lobby" || name == "Dungeon") {
    return std::make_shared<scene::SceneTitle>(std::make_shared<scene::SceneDungeon>());
  }
  return std::make_shared<scene::SceneTest>();
}

// A popup opened beneath either overlay would stop the time that the overlay needs to get out of the way.
bool IsScreenCovered() {
  // The loading overlay can exist while inactive, so its node is asked too; a fade covers the
  // screen for as long as it is current.
  return ui::Fade::Current || (ui::UILoading::Current && ui::UILoading::Current->GetNode()->IsActive());
}

}  // namespace

void GameFramework::Describe(engine::Fields& f) { f("Idx", Idx); }

template <class Service>
Service* GameFramework::AddService(std::string name) {
  // Each service gets a child node of its own under this one.
  return engine::Node::Create(std::move(name), GetNode())->Add<Service>();
}

void GameFramework::OnAwake() {
  // Hooked up first, so that errors during the rest of the start are logged.
  core::Logger::onError = [](std::string_view text) { engine::Log::Error(text); };
  // An Idx that is already set is kept; the device's identifier is only the fallback.
  if (Idx.empty()) Idx = engine::Device::UniqueId();
  // Made before the scene load is started, so that the scene's code can find the rows.
  Rows = std::make_unique<table::RowContainer>();
  LoadScene(FirstScene());

  RewardAd = AddService<::RewardAd>("RewardAd");
  InterstitialAd = AddService<InterstitialAdController>("InterstitialAd");
  Analytics = AddService<AnalyticsWrapper>("Analytics");
  AppEvents = AddService<AppEventsWrapper>("AppEvents");
  Review = AddService<::Review>("Review");
  Push = AddService<::Push>("Push");
  Sound = AddService<::Sound>("Sound");
  RedDot = AddService<::RedDot>("RedDot");
}

void GameFramework::OnUpdate() {
  // OnBackKey uses the UI root without a test of its own, so it must be known to exist here.
  if (engine::Input::BackReleased() && !IsScreenCovered() && UIRoot()) OnBackKey();
}

void GameFramework::OnBackKey() {
  core::UIPopup* top = UIRoot()->GetTopPopup();
  const auto* gamePopup = engine::As<ui::UIPopupEx>(top);
  // A popup that the user can't close doesn't swallow the key: it leads to the exit question, just
  // as an empty stack does.
  if (top && !(gamePopup && gamePopup->CanNotUserClose())) return top->Close();
  ExitGame();
}

void GameFramework::ExitGame() {
  auto* box = UIRoot() ? UIRoot()->GetPopup<ui::UIPopupMessageBox>() : nullptr;
  // Without a message box in this scene the request to exit is dropped.
  if (!box) return;
  // Opened a second time, it would take a second hold of the pause that its one closing never gives back.
  if (box->IsClosed()) box->Open();
  const auto quit = [this] {
    Push->RegiestPush();
    engine::Application::Quit();
  };
  // Set even when the box was already open, so that it asks about quitting whatever it showed
  // before.
  box->SetMessage("ExitConfirm", {this, quit}, {});
}

// The callbacks here and in Save hold onResponse by reference, which is valid only until the call
// returns.
void GameFramework::Login(const IRequest::OnResponse& onResponse) {
  ::Login{}.Request(core::Tuple<>::Create(Idx), [&](bool succeed, const std::string& json) {
    // A failed login leaves the records as they were.
    if (!succeed) {
      Analytics->LoginFailed();
      if (onResponse) onResponse(false, json);
      return;
    }
    core::Logger::Log("Login: " + json);
    User = std::make_unique<::User>(core::JsonEx::FromJson<::User>(json));
    // Repaired before the other records are built, so that they start from the mended data.
    RepairRecord(*User);
    Inventory = std::make_unique<::Inventory>(*User);
    Contents = std::make_unique<::Contents>(*User);
    StageData = std::make_unique<::StageData>(*User);
    CoffeeTime = std::make_unique<::CoffeeTime>();
    // The caller hears of success only when all the records exist.
    if (onResponse) onResponse(true, json);
    Analytics->Login();
    AppEvents->Login();
  });
}

// The item type is spelled out because a dynamic_cast matches only the exact Tuple type, and
// User.get() alone would pack a non-const pointer. Before a login the pointer is null.
void GameFramework::Save(const IRequest::OnResponse& onResponse) {
  ::Save{}.Request(core::Tuple<>::Create<const ::User*>(User.get()), [&](bool succeed, const std::string& json) {
    core::Logger::Log("Save: " + json);
    if (onResponse) onResponse(succeed, json);
  });
}

void GameFramework::ResetUser() {
  engine::Preferences::DeleteAll();
  // Reset in place rather than replaced, as the other records were built from this object.
  if (User) User->Reset();
}

void GameFramework::OnApplicationPause(bool pause) {
  // A mobile system may end a paused application without a quit notice, so this can be the last
  // chance to save.
  if (pause) Save();
  // Before a login there are no contents, and the pause isn't reported to analytics either.
  if (!Contents) return;
  Contents->GetProgress(Progress::kHeroLevel);  // Adds the counter when it is missing.
  if (pause) Analytics->AppPause();
}

void GameFramework::OnApplicationQuit() {
  Save();
  // Quitting may come before OnAwake has created the services.
  if (Analytics) Analytics->AppPause();
  // Comes last, because the shortcuts find nothing once the instance is cleared.
  ClearInstance();
}
