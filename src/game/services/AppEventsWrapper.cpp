/*
 * Starts the app-events service when the component is created, then forwards milestones to it by
 * name. The two promotion events carry a value of 1 and their source, the others only a name.
 */
#include "game/services/AppEventsWrapper.h"

#include "engine/base/Log.h"
#include "engine/services/Services.h"
#include "framework/BaseFramework.h"

namespace {

engine::AppEventsService& Service() { return *engine::Services::Get().AppEvents; }

void Send(const std::string& name) { Service().LogEvent(name, std::nullopt, {}); }
void Count(const std::string& name, const std::string& from) { Service().LogEvent(name, 1, {{"from", from}}); }

void OnInitialized() {
  // Being called back does not prove success, so the state is asked again before the app is
  // activated.
  if (Service().IsInitialized()) return Service().ActivateApp();
  engine::Log::Info("The app-events service could not be initialised");
}

// At scale 0 the coffee-time wait stands still too, since DCoffeeTime counts only at a scale of 1
// or more.
void OnHide(bool isGameShown) { core::BaseFramework::SetTimeScale(isGameShown ? 1 : 0); }

}  // namespace

void AppEventsWrapper::OnCreate() {
  // A service that is already up is not initialised again, only activated.
  if (Service().IsInitialized()) return Service().ActivateApp();
  Service().Initialize({this, OnInitialized}, {this, OnHide});
}

void AppEventsWrapper::CompletedRegistration() { Send("fb_mobile_complete_registration"); }

void AppEventsWrapper::CompletedTutorial() { Send("fb_mobile_tutorial_completion"); }

void AppEventsWrapper::Login() { Send("Login"); }

void AppEventsWrapper::Rated() { Send("fb_mobile_rate"); }

void AppEventsWrapper::TryPromotion(const std::string& from) { Count("TryPromotion", from); }

void AppEventsWrapper::ViewPromotion(const std::string& from) { Count("ViewPromotion", from); }
