/*
 * Finds the world's camera at creation, even on an inactive node.
 */
#include "framework/GameRoot.h"

namespace core {

const engine::Registered<GameRoot> registered{"GameRoot"};

void GameRoot::OnCreate() { GameCamera = GetNode()->GetInChildren<BaseCamera>(engine::Inactive::Include); }

}  // namespace core
