#pragma once

#include <string_view>

#include "engine/render/DrawList.h"

namespace engine {

class Node;

// Draws the scene: the world through the main camera, then the overlays. Engine::Step doesn't draw; a window calls
// Draw for each frame that it shows, and a run without one calls it only when it wants batches or a picture.
class Screen {
 public:
  // In pixels; 720 x 1280 at first. Art is rasterised again once the size has stopped changing.
  static void SetSize(int width, int height);

  // Builds this frame's batches, one for each draw call. They are good until the next Draw.
  static const DrawList& Draw();
  // The frame as a window would show it, rasterised in software.
  static Bitmap Capture();

  // Art is rasterised in the background from when it is loaded. This does it at once for a subtree or a template,
  // inactive nodes too, so that it is sharp from its first frame. Does nothing in a run that has never drawn or been
  // given a size.
  static void Prewarm(const Node& node);
  static void Prewarm(std::string_view templatePath);
  // Has the rasteriser's thread make the same ahead of need, first of all it was asked for, while the game goes on: for
  // large art that is known to be shown soon, such as a cut scene's shots.
  static void OrderAhead(const Node& node);
  static bool IsOrderingAhead();
};

}  // namespace engine
