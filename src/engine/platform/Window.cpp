/*
 * Opens the native window and keeps the canvas centred in it, as large as fits. Letterbox does
 * that sum for the first window size, for drawing and for the mouse, so they agree on where the
 * canvas lies. Present fits the screen to the window's pixels before it takes the draw list, so a
 * resize shows in the next frame. The state belongs to the run, and the questions about the window
 * have answers even when none is open.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/Display.h"
#include "engine/platform/SdlSubsystem.h"
#include "engine/render/Box.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// Of the display's usable height; the rest is for the title bar.
constexpr float kTallestShare = 0.9f;
constexpr SDL_Point kSmallest{180, 320};
constexpr int kUsualRefreshRate = 60;
const Vec2 kCanvas{kCanvasWidth, kCanvasHeight};

// Members are destroyed in reverse order: first the output made on the window, then the window,
// then the video subsystem that they need.
struct WindowState {
  std::optional<SdlSubsystem> Video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Native{nullptr, SDL_DestroyWindow};
  std::optional<Display> Output;  // None under a driver that shows nothing.
};

SDL_Window* Native() { return PerRun<WindowState>().Native.get(); }

// Where the canvas lies in a window of that size.
Box Letterbox(Vec2 window) {
  // The smaller ratio wins. For a canvas of 720 x 1280, a window of 1440 x 1280 gives min(2, 1) =
  // 1, which leaves bars 360 wide on both sides.
  const Vec2 size = kCanvas * std::min(window.x / kCanvas.x, window.y / kCanvas.y);
  return {(window - size) / 2.0f, (window + size) / 2.0f};
}

SDL_Point Rounded(Vec2 v) { return {static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y))}; }

// With 1920 x 1000 usable, the share leaves 1728 x 900, and a 720 x 1280 canvas fits that at 506 x
// 900.
SDL_Point FittingSize() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Rounded(kCanvas / 2.0f);
  return Rounded(Letterbox(Vec2(usable.w, usable.h) * kTallestShare).Size());
}

// Gives the screen the size that the canvas has in the window, and answers where its corner is.
SDL_Point FitScreen(const WindowState& state) {
  // The display counts real pixels, which on a high-density screen are more than the window units
  // that Size gives.
  const SDL_Point pixels = state.Output ? state.Output->PixelSize() : Rounded(Window::Size());
  const Box canvas = Letterbox(Vec2(pixels.x, pixels.y));
  const SDL_Point size = Rounded(canvas.Size());
  Screen::SetSize(size.x, size.y);
  return {(pixels.x - size.x) / 2, (pixels.y - size.y) / 2};
}

void OpenOrThrow(WindowState& state, const std::string& title, SDL_Point size) {
  // Keeps SDL from asking an X11 window manager to switch off the compositor for this window.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!state.Video.emplace(SDL_INIT_VIDEO)) throw std::runtime_error(SDL_GetError());
  // SDL falls back on these by itself, and the game would then run where nobody can see it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const bool unseen = driver == "dummy" || driver == "offscreen";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // SDL_GetHint also reads the environment, so an unseen driver that was asked for by name passes.
  if (unseen && (!asked || !*asked)) throw std::runtime_error("no display was found");

  if (size.x <= 0 || size.y <= 0) size = FittingSize();
  state.Native.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!state.Native) throw std::runtime_error(SDL_GetError());
  if (!unseen) state.Output.emplace(*state.Native);
  SDL_SetWindowMinimumSize(state.Native.get(), kSmallest.x, kSmallest.y);
  // The corner isn't needed yet; this gives the screen its size before the first Present.
  FitScreen(state);
}

}  // namespace

bool Window::Open(const std::string& title, int width, int height) {
  try {
    OpenOrThrow(PerRun<WindowState>(), title, {width, height});
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("Can't open a window: {}. Start the game from a desktop, or set SDL_VIDEODRIVER=dummy to run it unseen.",
               error.what());
    return false;
  }
}

void Window::Present() {
  WindowState& state = PerRun<WindowState>();
  if (!state.Native || IsMinimised()) return;
  const SDL_Point corner = FitScreen(state);
  // The scene is drawn even without an output, so a run on an unseen driver still goes through the
  // drawing code.
  const DrawList& list = Screen::Draw();
  if (state.Output) state.Output->Show(list, corner);
}

bool Window::IsMinimised() { return Native() && (SDL_GetWindowFlags(Native()) & SDL_WINDOW_MINIMIZED); }

int Window::RefreshRate() {
  SDL_DisplayMode mode{};
  const bool known = Native() && SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Native()), &mode) == 0;
  // SDL gives 0 for a rate it doesn't know, and the run loop divides by this answer.
  return known && mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

Vec2 Window::Size() {
  SDL_Point size = Rounded(kCanvas);
  if (Native()) SDL_GetWindowSize(Native(), &size.x, &size.y);
  // At least 1 each way, because ToCanvas divides by the size of the canvas in the window.
  return Vec2(std::max(size.x, 1), std::max(size.y, 1));
}

Vec2 Window::ToCanvas(Vec2 point) {
  const Box canvas = Letterbox(Size());
  // Mouse positions grow downwards and the canvas upwards, so y is measured from the far edge. In
  // a 1440 x 1280 window, the point (720, 320) becomes (360, 960) on a 720 x 1280 canvas.
  return Vec2{point.x - canvas.Min.x, canvas.Max.y - point.y} / canvas.Size() * kCanvas;
}

}  // namespace engine
