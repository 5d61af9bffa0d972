/*
 * Starts the following in Play and passes glides on to it; without it the callback runs at once.
 */
#include "world/camera/CCamera.h"

#include "world/camera/DCamera.h"

namespace controller {

void CCamera::Play() {
  ControllerObject::Play();
  DCamera = Doing<doing::DCamera>();
}

void CCamera::SearchPlayer(engine::Callback<> searched) {
  if (DCamera)
    DCamera->SearchPlayer(std::move(searched));
  else
    searched();
}

}  // namespace controller
