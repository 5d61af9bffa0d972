/*
 * Keeps a registry of tutorial pointers by step and shows them one at a time. Each pointer
 * registers and closes itself in OnCreate; StartGuide opens it if nothing speaks against it, and
 * has the hero speak half a second later. EndGuide stores the step as done in the preferences and
 * closes the pointer. While enabled, a pointer with IsAnimate set bounces in a loop.
 */
#include "ui/widgets/UIGuide.h"

#include <algorithm>
#include <map>

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Preferences.h"
#include "framework/Logger.h"
#include "tables/RowEx.h"
#include "world/hero/APlayer.h"
#include "world/hero/CPlayer.h"
#include "world/hero/DPlayerSpeechBubble.h"

namespace ui {
namespace {

const engine::Registered<UIGuide> registered{"UIGuide"};

constexpr float kDropFromY = 256;

struct Registry : std::map<Guide, engine::Handle<UIGuide>> {};
Registry& Containers() { return engine::PerRun<Registry>(); }

// Null both for a step without a pointer and for one whose pointer no longer exists.
UIGuide* PointerOf(Guide key) {
  const auto entry = Containers().find(key);
  return entry == Containers().end() ? nullptr : entry->second.Get();
}

bool ShowsAnyBut(const UIGuide* pointer) {
  return std::ranges::any_of(Containers(), [pointer](const auto& entry) {
    return entry.second && entry.second != pointer && entry.second->IsOpened();
  });
}

}  // namespace

engine::EnumTable EnumNames(Guide) {
  using enum Guide;
  // These names are the stored preference keys; changing one makes players who finished that step
  // see it again.
  static constexpr engine::EnumEntry kNames[] = {
      {Known, "Known"},     {Joystic, "Joystic"}, {Telescope, "Telescope"},         {FreeReward, "FreeReward"},
      {Levelup, "Levelup"}, {Costume, "Costume"}, {BeginnerQuest, "BeginnerQuest"}, {TimeReduce, "TimeReduce"}};
  return kNames;
}

void UIGuide::Describe(engine::Fields& f) {
  f("IsAnimate", IsAnimate);
  f("Key", Key);
}

void UIGuide::StartGuide(Guide key, bool repeat) {
  // With `repeat`, a step that is already stored as done may show again.
  if (!repeat && HasGuide(key)) return;
  UIGuide* pointer = PointerOf(key);
  // An active pointer may be waiting under a closed bar; asking again must not repeat its line.
  if (!pointer || pointer->GetNode()->IsActive() || ShowsAnyBut(pointer)) return;
  pointer->Open();
  engine::Sequence(pointer).AppendInterval(0.5f).OnComplete([pointer] { pointer->Speech(); });
}

bool UIGuide::HasGuide(Guide guide) { return engine::Preferences::HasKey(engine::EnumName(guide)); }

void UIGuide::EndGuide(Guide key) {
  UIGuide* pointer = PointerOf(key);
  // Using a control before its guide has opened must not mark the step as done.
  if (!pointer || pointer->IsClosed()) return;
  engine::Preferences::SetInt(engine::EnumName(key), 1);
  // A failed write is only logged; the pointer closes all the same.
  if (const auto error = engine::Preferences::Flush())
    engine::Log::Error("Can't store a finished guide: {}", error.message());
  pointer->Close();
}

// Until pointers are created again, StartGuide and EndGuide then find none and do nothing.
void UIGuide::Clear() { Containers().clear(); }

void UIGuide::Speech() {
  // Half a second has passed since the pointer opened; it may have been closed, or the hero may be
  // gone.
  if (!GetNode()->IsActive() || !actor::APlayer::Current()) return;
  actor::APlayer::Current()->Speech(
      table::RowEx::GetRowSpeechBubble(core::Shortcuts::Rows(), table::SpeechType::Guide, static_cast<int>(Key)));
  if (controller::CPlayer* hero = controller::CPlayer::Current)
    if (auto* chatter = hero->GetDoing<doing::DPlayerSpeechBubble>()) chatter->WaitReset();
}

void UIGuide::OnCreate() {
  // Recorded before anything moves the node, as the bounce is built around this place.
  InitPos = GetNode()->LocalPosition();
  // The first pointer of a step keeps its place. A second one is reported and left out of the
  // registry, so StartGuide can't reach it.
  if (PointerOf(Key)) return core::Logger::Error("UIGuide has already been added to UI Guide " + engine::EnumName(Key));
  Containers()[Key] = this;
  Close();
}

void UIGuide::OnEnable() {
  // Another guide has started while this one was hidden with its control.
  if (PointerOf(Key) == this && ShowsAnyBut(this)) return Close();
  if (!IsAnimate) return;
  seq.Kill();
  // OnDisable may have stopped the last bounce anywhere, so each one starts again from the drop
  // height, above the same x.
  GetNode()->SetLocalPosition({InitPos.x, kDropFromY, InitPos.z});
  seq = engine::Sequence(this)
            .Append(engine::tween::LocalMoveY(GetNode(), InitPos.y, 10).With(engine::Ease::InOutFlash, 35, 1))
            .Append(engine::tween::LocalJump(GetNode(), InitPos, 10, 1, 0.5f))
            .Loops();
}

void UIGuide::OnDestroy() { Containers().erase(Key); }

}  // namespace ui
