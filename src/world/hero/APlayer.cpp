/*
 * Turns what happens to the hero's controller into what is seen: animations, fever nodes, wounds
 * on the HUD, dust and detector sizes. OnAwake finds the parts, Init clears what an earlier use
 * left behind, and Bind hands the controller to the parts and then listens to it. From then on the
 * controller's callbacks drive the display, while UpdateStats has to be called to carry changed
 * stats over to the detectors.
 */
#include "world/hero/APlayer.h"

#include "engine/base/Fields.h"
#include "engine/physics/CircleCollider.h"
#include "framework/ui/UIRoot.h"
#include "ui/hud/UIDamaged.h"
#include "world/camera/ACamera.h"
#include "world/hero/AFeverGuage.h"
#include "world/hero/AGetKey.h"
#include "world/hero/CPlayer.h"
#include "world/hero/HeroSensors.h"

namespace actor {
namespace {

using controller::CPlayer;

const engine::Registered<APlayer> registered{"APlayer"};

template <class Part>
void FindUnlessKnown(engine::Handle<Part>& part, const engine::Node& node) {
  // A part already set is kept. Inactive nodes are searched too, since a part such as AGetKey
  // switches its own node off.
  if (!part) part = node.GetInChildren<Part>(engine::Inactive::Include);
}

ui::UIDamaged* Wounds() {
  return core::Shortcuts::UIRoot() ? core::Shortcuts::UIRoot()->GetHUD<ui::UIDamaged>() : nullptr;
}

}  // namespace

APlayer* APlayer::Current() { return CPlayer::Current ? CPlayer::Current->GetActor<APlayer>() : nullptr; }

void APlayer::Describe(engine::Fields& f) {
  ACharacter::Describe(f);
  f("itemDetector", itemDetector);
  f("itemGetter", itemGetter);
  f("triggerPresser", triggerPresser);
  f("GetKey", GetKey);
  f("FeverGuage", FeverGuage);
  f("FeverReady", FeverReady);
  f("Fever", Fever);
  f("FeverEnd", FeverEnd);
}

void APlayer::OnAwake() {
  ACharacter::OnAwake();
  FindUnlessKnown(itemDetector, *GetNode());
  FindUnlessKnown(itemGetter, *GetNode());
  FindUnlessKnown(triggerPresser, *GetNode());
  FindUnlessKnown(GetKey, *GetNode());
  FindUnlessKnown(FeverGuage, *GetNode());
  HideFeverNodes();
}

// The clone may have gone back in mid-stride, or dead.
void APlayer::Init() {
  ACharacter::Init();
  HideFeverNodes();
  // CCharacter::Die switches the collider off, and a clone that went back dead would otherwise
  // stay untouchable.
  SetActiveColider(true);
  // ACharacter::SetVelocity does nothing while MoveSpeed is 0, and a reused hero has to stop whatever its speed.
  ActorObject::SetVelocity(engine::Vec3(0));  // NOLINT(bugprone-parent-virtual-call)
  if (Model) Model->AnimatorRebind();
}

void APlayer::Bind(core::IController* controller) {
  ACharacter::Bind(controller);
  for (core::ActorObject* part :
       std::initializer_list<core::ActorObject*>{itemDetector, itemGetter, triggerPresser, GetKey})
    if (part) part->Bind(controller);
  if (GetKey) GetKey->Close();
  // Binding to null, as DDestroy does through the controller, finds no hero and so adds no
  // listeners.
  if (auto* hero = GetController<CPlayer>()) Listen(*hero);
}

// Has to run on every binding, because CCharacter::Restore drops the callbacks of a controller
// that goes back to its pool.
void APlayer::Listen(CPlayer& hero) {
  hero.OnGiveDamage = {this, [] {
                         if (Wounds()) Wounds()->SetDamaged();
                       }};
  hero.OnUpdateHP = {this, [](int hp, int max) {
                       if (Wounds()) Wounds()->SetHealth(hp, max);
                     }};
  hero.OnDie.Set({this, [this] { Collapse(); }});
  hero.OnRevival = {this, [this] {
                      if (Model) Model->Revival();
                    }};
  // A progress of 60 out of 100 gives 0.6, which lights the gauge's second step.
  hero.OnFever = {this, [this](controller::PlayerState, int progress, int max) {
                    if (FeverGuage) FeverGuage->SetGuage(core::Math::Ratio(progress, max));
                  }};
}

// A death can come in the middle of a fever or at a changed time scale, so both are ended here
// along with any camera change.
void APlayer::Collapse() {
  if (Model) Model->Die();
  ShowFeverNode(&APlayer::Fever, false);
  ShowFeverNode(&APlayer::FeverReady, false);
  if (ACamera* camera = ACamera::Current()) camera->Reset();
  core::BaseFramework::SetTimeScale(1);
}

void APlayer::UpdateStats() {
  const auto* hero = GetController<CPlayer>();
  if (!hero) return;
  // Stats are in thousandths: a range of 2500 becomes a radius of 2.5.
  if (CharacterDetector) CharacterDetector->SetRadius(table::Thousandths(hero->GetAttackRange()));
  // Without a magnet the item detector keeps the radius it has.
  if (itemDetector && itemDetector->GetCircleShape() && hero->RowCostumeStat.Magnet > 0)
    itemDetector->GetCircleShape()->SetRadius(table::Thousandths(hero->RowCostumeStat.Magnet));
}

void APlayer::ShowFeverNode(engine::Handle<engine::Node> APlayer::*node, bool shown) {
  if (engine::Node* fever = this->*node) fever->SetActive(shown);
}

void APlayer::HideFeverNodes() {
  for (auto node : {&APlayer::FeverReady, &APlayer::Fever, &APlayer::FeverEnd}) ShowFeverNode(node, false);
}

void APlayer::SetVelocity(engine::Vec3 velocity) {
  constexpr engine::Vec3 kStill{0, 0, 0};
  // The velocity is read before and after because ACharacter may refuse the new one while
  // MoveSpeed is 0. Dust then follows the real change and not the request.
  const engine::Vec3 before = GetVelocity();
  ACharacter::SetVelocity(velocity);
  const engine::Vec3 after = GetVelocity();
  if (before == kStill && after != kStill) KickUpDust("Actors/Effect/Fx_DashStart", after.x);
  // The old motion gives the direction here, as the new one is zero.
  if (before != kStill && after == kStill) KickUpDust("Actors/Effect/Fx_DashEnd", before.x);
}

void APlayer::KickUpDust(std::string_view path, float motionX) const {
  AEffect* dust = AEffect::Show(path, GetPosition());
  // The dust faces against the motion, so a hero running right gets dust that looks left. With
  // purely vertical motion it keeps the facing it has.
  if (dust && motionX != 0) motionX > 0 ? dust->LookLeft() : dust->LookRight();
}

}  // namespace actor
