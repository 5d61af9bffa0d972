#include "engine/render/Screen.h"

#include "engine/base/PerRun.h"
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/WorldPass.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"

namespace engine {
namespace {

// While a window's edge is being dragged, the old pictures are stretched.
constexpr int kFramesToSettle = 10;
// A few figures, and a few milliseconds.
constexpr int kPixelsPerFrame = 30'000;
// Large pictures take much of the memory. Ten seconds unseen is long enough for a page or a cut scene to have gone.
constexpr std::uint64_t kIdleFrames = 600;
constexpr std::uint64_t kFramesBetweenSweeps = 60;

struct ScreenState {
  int Width = static_cast<int>(kCanvasWidth);
  int Height = static_cast<int>(kCanvasHeight);
  int Unsettled = 0;
  bool OrderingAhead = false;  // Prewarming orders the art, and does not wait for it.
  engine::Painter Painter;

  float Scale() const { return static_cast<float>(Height) / kCanvasHeight; }
};

const DrawList& DrawFrame(int allowance) {
  ScreenState& screen = PerRun<ScreenState>();
  Rasteriser::Get().Start();
  if (screen.Unsettled > 0) --screen.Unsettled;
  Atlas::Get().Prepare(screen.Unsettled > 0 ? Atlas::Get().Scale() : screen.Scale());
  if (Atlas::Get().Frame() % kFramesBetweenSweeps == 0) Sprite::LetGoOfIdle(kIdleFrames);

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
  const bool inUse = Rasteriser::Get().IsStarted();
  if (inUse && height != screen.Height) screen.Unsettled = kFramesToSettle;
  screen.Width = width;
  screen.Height = height;
  if (!inUse) Atlas::Get().Prepare(screen.Scale());
  Rasteriser::Get().Start();
}

const DrawList& Screen::Draw() { return DrawFrame(kPixelsPerFrame); }

Bitmap Screen::Capture() {
  PerRun<ScreenState>().Unsettled = 0;
  return DrawFrame(kUnlimitedAllowance).Rasterise();
}

void Screen::Prewarm(const Node& node) {
  if (!Rasteriser::Get().IsStarted()) return;
  node.ForEachInChildren<Renderer>(Inactive::Include, [](const Renderer& renderer) { renderer.Prewarm(); });
}

void Screen::OrderAhead(const Node& node) {
  bool& ordering = PerRun<ScreenState>().OrderingAhead;
  ordering = true;
  Prewarm(node);
  ordering = false;
}

bool Screen::IsOrderingAhead() { return PerRun<ScreenState>().OrderingAhead; }

void Screen::Prewarm(std::string_view templatePath) {
  if (const Node* node = Templates::LoadIfPresent(templatePath)) Prewarm(*node);
}

}  // namespace engine
