/*
 * Looks up the camera in OnAwake, once ActorObject::OnCreate has filled the physics handles.
 */
#include "framework/BaseCamera.h"

#include "engine/render/Camera.h"

namespace core {

const engine::Registered<BaseCamera> registered{"BaseCamera"};

void BaseCamera::OnAwake() { Camera = GetNode()->GetInChildren<engine::Camera>(); }

}  // namespace core
