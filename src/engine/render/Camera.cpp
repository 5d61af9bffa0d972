/*
 * Keeps the enabled cameras in a list in the order they were enabled, and maps world positions to
 * canvas units. Main() picks the screen camera from that list, while DrawTextures() runs through
 * it for the cameras that have a texture.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/base/PerRun.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

const Registered<Camera> registered{"Camera"};

constexpr float kSmallestSize = 0.001f;

struct LiveCameras : std::vector<Camera*> {};

}  // namespace

Camera* Camera::Main() {
  const LiveCameras& cameras = PerRun<LiveCameras>();
  const auto main = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* c) { return c->TextureSize <= 0; });
  return main == cameras.rend() ? nullptr : *main;
}

void Camera::Describe(Fields& f) {
  f("Size", Size);
  f("Background", Background);
  f("TextureSize", TextureSize);
}

void Camera::OnEnable() { PerRun<LiveCameras>().push_back(this); }

void Camera::OnDisable() { std::erase(PerRun<LiveCameras>(), this); }

// With a texture of 256 and a Size of 2, the zoom is 128 / 2 = 64, so a point one unit right of
// the node lands at x = 192.
Transform Camera::View() const {
  const Vec2 centre = ScreenSize() / 2.0f;
  const float zoom = centre.y / std::max(Size, kSmallestSize);
  return {{zoom, 0}, {0, zoom}, centre - GetNode()->World().Origin * zoom};
}

// Begin() starts the painter's list afresh, so this can't run while another picture is being
// gathered.
void Camera::DrawTextures(Painter& painter) {
  for (Camera* camera : PerRun<LiveCameras>()) {
    if (camera->TextureSize <= 0) continue;
    painter.Begin(camera->TextureSize, camera->TextureSize, camera->ScreenSize(), camera->Background,
                  kUnlimitedAllowance);
    WorldPass::Get().Draw(painter, *camera);
    camera->texture_ = painter.List().Rasterise();
  }
}

}  // namespace engine
