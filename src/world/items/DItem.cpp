/*
 * Takes a pickup through appearing, lying idle, jumping and flying. A completion callback or a
 * timer leads from one state to the next, except that the jump is started by CItem::ReadyAbserb,
 * which clears the running doings first. The collider is on only while the pickup lies idle or
 * flies, so it can't be touched in its hops.
 */
#include "world/items/DItem.h"

#include "world/characters/DDestroy.h"
#include "world/hero/CPlayer.h"
#include "world/items/AItem.h"
#include "world/items/CItem.h"

namespace doing {
namespace {

constexpr float kFlightSecondsPerUnit = 0.1f;

}  // namespace

void DItem::OnInit() {
  AItem = GetActor<actor::AItem>();
  CItem = GetController<controller::CItem>();
}

DItemAppear* DItemAppear::SetUp(engine::Vec3 appearOffset) {
  AppearOffset = appearOffset;
  return this;
}

void DItemAppear::OnInit() {
  DItem::OnInit();
  AItem->SetActiveColider(false);
  AItem->Appear(engine::Vec2(AppearOffset), {this, [this] { FinishAndDoing<DItemIdle>(); }});
}

void DItemIdle::OnInit() {
  DItem::OnInit();
  AItem->SetActiveColider(true);
  // Zero makes an automatic pickup leave in its first step.
  Wait = CItem->AutoAbserb ? 0 : kLifeSeconds;
}

void DItemIdle::OnDoing(float deltatime) {
  Wait -= deltatime;
  if (Wait > 0) return;
  if (CItem->AutoAbserb)
    CItem->ReadyAbserb(controller::CPlayer::Current);
  else
    FinishAndDoing<DDestroy>();
}

void DItemAbserbReady::OnInit() {
  DItem::OnInit();
  AItem->SetActiveColider(false);
  AItem->ReadyAbserb({this, [this] { FinishAndDoing<DItemAbserb>(); }});
}

void DItemAbserb::OnInit() {
  DItem::OnInit();
  AItem->SetActiveColider(true);
  t = 0;
  startPos = CItem->Position();
  // Five units give a flight of 0.5 seconds. The time is fixed here, even if the target then moves
  // away.
  speed = engine::Distance(startPos, Goal()) * kFlightSecondsPerUnit;
  AItem->Abserb({});
}

void DItemAbserb::OnDoing(float deltatime) {
  if (deltatime <= 0) return;
  CItem->SetPosition(engine::Slerp(startPos, Goal(), t));
  // In a flight of 0.5 seconds, a step of 0.1 adds 0.2. A pickup that starts on its goal goes
  // straight to 1, which avoids a division by zero.
  t = speed > 0 ? t + deltatime / speed : 1;
}

// A change of costume replaces the hero. What was on its way, a key above all, must reach the new one.
engine::Vec3 DItemAbserb::Goal() const {
  if (!CItem->Target) CItem->Target = controller::CPlayer::Current.Get();
  return CItem->Target ? CItem->Target->Position() : startPos;
}

}  // namespace doing
