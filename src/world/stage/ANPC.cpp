/*
 * Counts down by frame time and speaks a line of this NPC's id when the wait runs out, then draws
 * a new wait.
 */
#include "world/stage/ANPC.h"

#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "tables/RowEx.h"

namespace actor {
namespace {

const engine::Registered<ANPC> registered{"ANPC"};

}  // namespace

void ANPC::Describe(engine::Fields& f) {
  ACharacter::Describe(f);
  f("Id", Id);
  f("WaitMin", WaitMin);
  f("WaitMax", WaitMax);
}

void ANPC::OnAwake() {
  ACharacter::OnAwake();
  // Drawn at random here too, so that NPCs awakened together need not speak together.
  Wait = engine::Random::Float(WaitMin, WaitMax);
}

void ANPC::OnFrame() {
  ACharacter::OnFrame();
  Wait -= engine::Time::Delta();
  if (Wait >= 0) return;
  Speech(table::RowEx::GetRowSpeechBubble(Rows(), table::SpeechType::NPC, Id), {});
  // Starts afresh and drops the overshoot: at -0.02 with a draw of 12, the next wait is 12
  // seconds.
  Wait = engine::Random::Float(WaitMin, WaitMax);
}

}  // namespace actor
