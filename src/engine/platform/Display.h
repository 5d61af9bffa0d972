#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace engine {

// Shows draw lists in a window: through the graphics card where there is one, else through the software rasteriser.
// Private to the window.
class Display {
 public:
  // Throws std::runtime_error when the window can't be drawn in at all.
  explicit Display(SDL_Window& window);

  SDL_Point PixelSize() const;
  // Puts the list's top left corner at that pixel.
  void Show(const DrawList& list, SDL_Point corner);

 private:
  using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;
  struct PageCopy {
    std::weak_ptr<AtlasPage> Page;
    Texture Copy;
  };

  Texture MakeTexture(int width, int height) const;
  SDL_Texture* Upload(AtlasPage& page);
  void DrawBatches(const DrawList& list);
  void DrawInSoftware(const DrawList& list);

  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  SDL_BlendMode premultiplied_;
  bool accelerated_ = false;
  std::vector<PageCopy> copies_;
};

}  // namespace engine
