/*
 * Prints at the first playing frame in a new dungeon and then whenever the interval has run out.
 * Both cases go through Print, which restarts the interval, so an entry line also puts off the
 * next periodic one.
 */
#include "tools/playthrough/CensusLog.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/Census.h"
#include "engine/base/Time.h"
#include "game/flow/SceneDungeon.h"
#include "tools/driver/Driver.h"

namespace playthrough {

using driver::Driver;
using engine::Time;

void CensusLog::Watch() {
  if (!Driver::IsPlaying()) return;
  if (Driver::Dungeon() != visit_.Get()) {
    visit_ = Driver::Dungeon();
    ++visits_;
    Print("entry");
  } else if (Time::Real() >= next_) {
    Print("play");
  }
}

void CensusLog::Print(const char* when) {
  next_ = Time::Real() + every_;
  fmt::print("census {:.0f} s, visit {}, stage {}, {}: {}\n", Time::Real(), visits_, Driver::Dungeon()->RowStage.Id,
             when, engine::Census::Take().ToString());
  // Output to a pipe or a file is buffered in blocks, so unflushed lines would show late and be
  // lost in a crash.
  std::fflush(stdout);
}

}  // namespace playthrough
