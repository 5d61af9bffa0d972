/*
 * Files a numbered PNG of whatever is on the screen once it has stayed there long enough to be
 * worth one. OnScreen() names the current subject and its two waiting times, Watch() holds them
 * against the virtual clock, and Shoot() captures and saves. Watch() relies on being called frame
 * after frame, as it notices a change of subject by comparing with the name from the call before.
 */
#include "tools/playthrough/Photographer.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "framework/ui/UIRoot.h"
#include "game/FrameworkEx.h"
#include "game/flow/SceneDungeon.h"
#include "tools/driver/AnswerPopup.h"
#include "tools/driver/Driver.h"
#include "tools/playthrough/Sight.h"
#include "ui/transitions/UICutScene.h"

namespace playthrough {
namespace {

using driver::Driver;
using engine::Time;

struct Subject {
  std::string Name;
  float Settles = 0.5f;  // seconds until it is worth a picture
  float Again = 600;     // and until it is worth another in the same stage
};

// The order ranks the subjects: a cutscene hides a popup, a popup hides a fight, and a boss in
// range outranks fever, which outranks a plain fight of two or more. When none applies, the
// current page gives the name.
Subject OnScreen() {
  if (!Driver::Dungeon()) return {"Title"};
  if (engine::Scene::Find<ui::UICutScene>()) return {"CutScene", 2};
  if (const core::UIPopup* popup = driver::TopPopup()) return {popup->GetNode()->Name};
  if (Driver::IsPlaying()) {
    const auto foes = MonstersWithin(AttackRange());
    if (std::ranges::any_of(foes, [](const auto* foe) { return foe->RowMonster.Boss; })) return {"Boss", 1, 12};
    if (IsInFever()) return {"Fever", 1};
    if (foes.size() >= 2) return {"Fight", 1, 30};
  }
  const core::UIRoot* root = FrameworkEx::UIRoot();
  return {root && root->NowPage ? root->NowPage->GetNode()->Name : "Loading"};
}

int StageId() { return Driver::Dungeon() ? Driver::Dungeon()->RowStage.Id : 0; }

}  // namespace

Photographer::Photographer(std::filesystem::path folder) : folder_(std::move(folder)) {
  std::filesystem::create_directories(folder_);
}

void Photographer::Watch() {
  const Subject subject = OnScreen();
  // A new name restarts the settling time, so a page that flickers past in 0.2 s gets no picture
  // under the default of 0.5 s.
  if (std::exchange(subject_, subject.Name) != subject.Name) subjectSince_ = Time::Real();
  if (Time::Real() - subjectSince_ < subject.Settles) return;

  // The key joins stage and subject, such as "1Fight", so the same subject is due again in a new
  // stage. A fresh entry holds 0, which is no real time, hence the test of the flag below.
  const auto [last, first] = lastShotAt_.try_emplace(fmt::format("{}{}", StageId(), subject.Name));
  if (!first && Time::Real() - last->second < subject.Again) return;
  last->second = Time::Real();
  Shoot(subject.Name);
}

void Photographer::Shoot(const std::string& subject) {
  engine::Screen::Capture().SavePng(folder_ / fmt::format("{:03}-stage{}-{}.png", ++shots_, StageId(), subject));
}

}  // namespace playthrough
