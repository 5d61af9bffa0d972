/*
 * Turns the real seconds since the button opened into coins, and spins the button once they reach
 * the stage's cap. OnCreate takes the rate and the cap from the stage's row, OnOpen restarts the
 * clock, and Donate pays and closes when the ad calls back. The amount is worked out anew on each
 * call, so CheckTime is all that has to be reset.
 */
#include "ui/menus/UIDonation.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "framework/Logger.h"
#include "framework/Math.h"
#include "game/flow/SceneDungeon.h"
#include "game/services/CAds.h"
#include "ui/menus/CurrentStage.h"
#include "ui/widgets/UIObjectEx.h"
#include "ui/widgets/Util.h"

namespace ui {

const engine::Registered<UIDonation> registeredDonation{"UIDonation"};

void UIDonation::Describe(engine::Fields& f) {
  f("text_gold", text_gold);
  f("icon", icon);
  f("Split", Split);
}

int UIDonation::Gold() const {
  // At 0.5 seconds a coin, 30 seconds make 60 coins. The clamp gives 1 right after opening and
  // stops at the cap.
  return core::Math::Clamp(core::Math::ToInt((engine::Time::Real() - CheckTime) / DonationStageBonus), 1, MaxDonoation);
}

std::string UIDonation::GoldToString() const {
  return IsMax() ? Util::ToSimpleNumber(MaxDonoation) + " MAX" : Util::ToSimpleNumber(Gold());
}

void UIDonation::OnCreate() {
  const table::RowStage stage = CurrentStageRow();
  if (!stage.IsValid()) return;
  icon->SetIcon(CurrentStageCoin().Icon);
  DonationStageBonus = stage.DonationFloat();
  MaxDonoation = stage.MaxDonation;
  UIObjectEx::AddListener(GetButton(), [this] { Donate(); });
}

// The coins are paid even when the video fails.
void UIDonation::Donate() {
  auto* dungeon = core::Shortcuts::NowScene<scene::SceneDungeon>();
  if (!dungeon || !dungeon->CAds) return;
  const auto pay = [this](bool) {
    // Gold is read when the ad calls back, not at the tap, so the seconds in between count as
    // well.
    DropAtHero(CurrentStageCoin(), Gold(), Split);
    Close();
  };
  dungeon->CAds->ShowRewardAd("donation", {this, pay}, false);
}

void UIDonation::OnOpen() {
  const int most = CurrentStageRow().MaxDonation;
  core::Logger::Log("UIDonation: OnOpen  " + std::to_string(most));
  // A stage without donations stops before the base OnOpen, so the button doesn't slide in.
  if (most == 0) return;
  UIMenuButton::OnOpen();
  CheckTime = engine::Time::Real();
  // A close in mid-spin leaves the button turned or scaled.
  Straighten();
}

void UIDonation::OnClose() {
  UIMenuButton::OnClose();
  seq.Kill();
}

void UIDonation::OnFrame() {
  // The spin loops until it is killed, so it is started only when none is running.
  if (IsMax() && !seq.IsActive()) Spin();
  text_gold->SetText(GoldToString());
}

void UIDonation::Straighten() {
  GetButton()->GetNode()->SetLocalRotation(0);
  GetButton()->GetNode()->SetLocalScale(engine::Vec3(1));
}

void UIDonation::Spin() {
  Straighten();
  engine::Node* node = GetButton()->GetNode();
  const auto turn = [node](float degrees, float seconds) { return engine::tween::Rotate(node, degrees, seconds); };
  const auto punch = [node] { return engine::tween::PunchScale(node, {0.5f, 0.5f, 0}, 0.1f, 1, 1); };
  seq = engine::Sequence(this)
            .Append(turn(180, 1))
            .Append(punch())
            .Append(turn(180, 1))
            .Append(turn(360, 1))
            .Append(punch())
            .Append(turn(360, 3))
            .Loops();
}

}  // namespace ui
