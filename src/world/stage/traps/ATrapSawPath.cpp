/*
 * Moves a saw along linked stops and draws the rail that it follows. Awaking lays the rail, finds
 * the saw, ties its touches to Hurt and puts it on the first stop. Play then starts DoMove, which
 * runs one leg and calls itself for the next.
 */
#include "world/stage/traps/ATrapSawPath.h"

#include <set>

#include "engine/base/Fields.h"
#include "engine/render/LineRenderer.h"
#include "world/stage/traps/ATrapSaw.h"

namespace actor {
namespace {

const engine::Registered<ATrapNode> trapNode{"ATrapNode"};
const engine::Registered<ATrapSawPath> trapSawPath{"ATrapSawPath"};

}  // namespace

void ATrapNode::Describe(engine::Fields& f) {
  APoint::Describe(f);
  f("Next", Next);
  f("WaitSec", WaitSec);
  f("Speed", Speed);
}

void ATrapSawPath::Describe(engine::Fields& f) {
  ATrap::Describe(f);
  f("StartNode", StartNode);
  f("Rail", Rail);
}

void ATrapSawPath::OnAwake() {
  ATrap::OnAwake();
  // Comes before the search for the saw, so the rail is drawn even without one.
  if (Rail) LayRail();
  Saw = GetNode()->GetInChildren<ATrapSaw>();
  if (!Saw) return;
  Saw->OnHit = {engine::Owner::Lasting(this),
                [this](core::IController* hitter, engine::Vec3 position) { Hurt(hitter, position); }};
  if (StartNode) Saw->SetPosition(StartNode->GetPosition());
}

void ATrapSawPath::LayRail() {
  Rail->WorldSpace = false;
  std::set<const ATrapNode*> laid;
  for (const ATrapNode* node = StartNode; node; node = node->Next) {
    Rail->Points.push_back(Rail->GetNode()->World().Unapply(engine::Vec2(node->GetPosition())));
    // Ends the rail where the path goes back over itself: A to B and back gives A, B. A circuit of
    // A, B and C gives A, B, C, A, which closes the line.
    const bool turnsBack = node->Next && node->Next->Next == node && laid.contains(node->Next);
    if (!laid.insert(node).second || turnsBack) break;
  }
}

void ATrapSawPath::DoMove(const ATrapNode* node, float wait) {
  // A missing next stop ends the journey. The speed is a divisor below, so zero must not get past
  // here.
  if (!Saw || !node || !node->Next || node->Speed <= 0) return;
  Saw->SetAniSpeed(AttackSpeed);
  const engine::Handle<ATrapNode> next = node->Next;
  const float seconds = engine::Distance(node->GetPosition(), next->GetPosition()) / node->Speed;
  sequence = engine::Sequence(this)
                 .AppendInterval(node->WaitSec + wait)
                 .Append(engine::tween::Move(Saw->GetNode(), next->GetPosition(), seconds))
                 .OnComplete([this, next] { DoMove(next, 0); });
}

}  // namespace actor
