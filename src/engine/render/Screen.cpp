#include "engine/render/Screen.h"

#include <limits>

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

// While a window's edge is being dragged, the old pictures are stretched.
constexpr int kFramesToSettle = 10;

struct ScreenState {
  int Width = static_cast<int>(kCanvasWidth);
  int Height = static_cast<int>(kCanvasHeight);
  int Unsettled = 0;
  bool InUse = false;
  engine::Painter Painter;

  float Scale() const { return static_cast<float>(Height) / kCanvasHeight; }
};

const DrawList& DrawFrame(int allowance) {
  ScreenState& screen = PerRun<ScreenState>();
  screen.InUse = true;
  if (screen.Unsettled > 0) --screen.Unsettled;
  Atlas::Get().Prepare(screen.Unsettled > 0 ? Atlas::Get().Scale() : screen.Scale());

  Painter& painter = screen.Painter;
  Camera::DrawTextures(painter);
  const Camera* camera = Camera::Main();
  painter.Begin(screen.Width, screen.Height, {kCanvasWidth, kCanvasHeight},
                camera ? camera->Background : Color{0, 0, 0}, allowance);
  if (camera) WorldPass::Get().Draw(painter, *camera);
  Overlay::DrawAll(painter);
  return painter.List();
}

}  // namespace

void Screen::SetSize(int width, int height) {
  ScreenState& screen = PerRun<ScreenState>();
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (screen.InUse && height != screen.Height) screen.Unsettled = kFramesToSettle;
  screen.Width = width;
  screen.Height = height;
  if (!std::exchange(screen.InUse, true)) Atlas::Get().Prepare(screen.Scale());
}

const DrawList& Screen::Draw() { return DrawFrame(1); }

Bitmap Screen::Capture() {
  PerRun<ScreenState>().Unsettled = 0;
  return DrawFrame(std::numeric_limits<int>::max()).Rasterise();
}

void Screen::Prewarm(const Node& node) {
  if (!PerRun<ScreenState>().InUse) return;
  node.ForEachInChildren<Renderer>(Inactive::Include, [](const Renderer& renderer) { renderer.Prewarm(); });
}

void Screen::Prewarm(std::string_view templatePath) {
  if (const Node* node = Templates::LoadIfPresent(templatePath)) Prewarm(*node);
}

}  // namespace engine
