/*
 * Drives pages through a coroutine that enters one, updates it every frame until another is
 * requested, then leaves it.
 */
#include "framework/SMProcesser.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace core {

IStateMachine* SMProcesser::Enter(std::string_view key) {
  const auto found = pages_.find(key);
  if (found == pages_.end()) {
    engine::Log::Info(fmt::format("SM Unknown Key {}", key));
    return nullptr;
  }
  Next = found->second.get();
  // Only the first request starts the loop. Later ones just replace Next, so the last of several
  // made before the switch wins.
  if (!IsLoop) Loop();
  return found->second.get();
}

// IsLoop stays set, so that a late request can't start the loop again.
void SMProcesser::Stop() {
  IsLoop = true;
  EndUse();
  for (const auto& [key, page] : pages_) page->EndUse();
}

engine::Task SMProcesser::Loop() {
  IsLoop = true;
  for (;;) {
    // Next is cleared before Enter, so a request made while the page is entering already ends the
    // wait below.
    Current = std::exchange(Next, nullptr);
    co_await Current->Enter();
    while (!Next) {
      Current->Update(engine::Time::Delta());
      co_await engine::NextFrame();
    }
    co_await Current->Leave();
    co_await engine::NextFrame();
  }
}

}  // namespace core
