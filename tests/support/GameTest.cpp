/*
 * Runs the whole game on the test engine and restarts it on demand. Play loads the first scene and
 * steps until the hero can be steered, while Quit and Kill put a new engine in place of the old
 * one but keep the data folder and the replaced content.
 */
#include "support/GameTest.h"

#include "engine/base/Content.h"
#include "engine/base/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "support/Files.h"

GameTest::GameTest() : Driver([this] { Step(); }) {}

void GameTest::Replace(const std::string& file, std::optional<std::string> text) {
  // Uses text before the next line moves it into the map.
  engine::Content::Override(file, text);
  replaced_[file] = std::move(text);
}

void GameTest::UseArena(const std::string& children, const std::string& stage) {
  Replace("Arena.json", R"({"Extends": "Actors/Stage/Root", "Components": {"AStage": )" + stage + R"(}, "Children": )" +
                            children + "}");
  const std::string columns = R"("Path": "Arena", "BGM": "Cellar", "CoffeeTimeReward": 55, "DonationLevel": 1,
                                 "Donation": 1000, "MaxDonation": 60, "FreeReward": 20)";
  Replace("Tables/Stage.json", R"([{"Id": 1, )" + columns + R"(}, {"Id": 2, "ClearAd": true, )" + columns + "}]");
}

void GameTest::FinishGuides() {
  for (const char* guide :
       {"Joystic", "Telescope", "FreeReward", "Levelup", "BeginnerQuest", "Costume", "TimeReduce"}) {
    engine::Preferences::SetInt(guide, 1);
  }
}

void GameTest::Launch(const std::string& scene) { engine::Scene::Load("Game/Scenes/" + scene); }

void GameTest::Play() {
  Launch();
  if (!StepUntilPlaying()) throw std::runtime_error("the game never reached its playing page");
}

void GameTest::Play(const User& record) {
  driver::StoreRecord(record);
  Play();
}

void GameTest::Quit(double secondsLater) {
  // The notice has to go out before Kill, which destroys the engine that is to hear it.
  engine::Application::SendQuitNotice();
  Kill(secondsLater);
}

void GameTest::Kill(double secondsLater) {
  // Reads the clock before emplace destroys the old engine. With 3600, a game left at 12:00 goes
  // on at 13:00.
  options_.VirtualClock = engine::Time::DeviceClock().AddSeconds(secondsLater);
  engine_.emplace(options_);
  // Hands the replaced files to the new engine, so they hold through every restart.
  for (const auto& [file, text] : replaced_) engine::Content::Override(file, text);
}

std::string GameTest::Events() const { return ReadFile(options_.DataFolder + "/events.jsonl"); }

void GameTest::Screenshot(const std::string& pngFile) { engine::Screen::Capture().SavePng(pngFile); }
