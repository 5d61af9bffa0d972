#pragma once

#include "tools/driver/WalkMap.h"
#include "tools/playthrough/Planner.h"

namespace playthrough {

// Which way to push the joystick for the next moment. The hero makes for its goal, backs away from monsters that come
// close and minds spikes and saws. It does not see shots, beams or bombs coming.
engine::Vec2 ChooseStep(driver::WalkMap& map, const Goal& goal);

}  // namespace playthrough
