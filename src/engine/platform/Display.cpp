#include "engine/platform/Display.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr Pixel kBars{0x12, 0x0d, 0x1a, 0xff};
constexpr int kPixelBytes = sizeof(Pixel);

}  // namespace

Display::Display(SDL_Window& window)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer),
      premultiplied_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)) {
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) throw std::runtime_error(SDL_GetError());
  // SDL's own software renderer can neither blend this way nor filter.
  accelerated_ = SDL_SetTextureBlendMode(MakeTexture(1, 1).get(), premultiplied_) == 0;
}

SDL_Point Display::PixelSize() const {
  SDL_Point size{};
  SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
  return size;
}

void Display::Show(const DrawList& list, SDL_Point corner) {
  SDL_Renderer* renderer = renderer_.get();
  const SDL_Rect viewport{corner.x, corner.y, list.Width, list.Height};
  SDL_SetRenderDrawColor(renderer, kBars.r, kBars.g, kBars.b, kBars.a);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &viewport);
  accelerated_ ? DrawBatches(list) : DrawInSoftware(list);
  SDL_RenderPresent(renderer);
}

Display::Texture Display::MakeTexture(int width, int height) const {
  return {SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
          SDL_DestroyTexture};
}

SDL_Texture* Display::Upload(AtlasPage& page) {
  auto copy = std::ranges::find_if(copies_, [&](const PageCopy& made) { return made.Page.lock().get() == &page; });
  if (copy == copies_.end()) {
    copy = copies_.insert(copy, {page.weak_from_this(), MakeTexture(page.Width, page.Height)});
    SDL_SetTextureBlendMode(copy->Copy.get(), premultiplied_);
    SDL_SetTextureScaleMode(copy->Copy.get(), page.Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  for (const PixelRect& changed : page.Changed) {
    const SDL_Rect area{changed.X, changed.Y, changed.Width, changed.Height};
    SDL_UpdateTexture(copy->Copy.get(), &area, &page.Image.At(area.x, area.y), page.Width * kPixelBytes);
  }
  page.Changed.clear();
  return copy->Copy.get();
}

void Display::DrawBatches(const DrawList& list) {
  std::erase_if(copies_, [](const PageCopy& copy) { return copy.Page.expired(); });
  SDL_SetRenderDrawColor(renderer_.get(), list.Background.r, list.Background.g, list.Background.b, SDL_ALPHA_OPAQUE);
  SDL_RenderFillRect(renderer_.get(), nullptr);
  for (const DrawList::Batch& batch : list.Batches) {
    const DrawList::Vertex& first = list.Vertices[batch.FirstVertex];
    constexpr int kStride = sizeof(first);
    SDL_RenderGeometryRaw(renderer_.get(), Upload(*batch.Page), &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.Tint), kStride, &first.u, kStride,
                          batch.VertexCount, &list.Indices[batch.FirstIndex], batch.IndexCount, sizeof(int));
  }
}

void Display::DrawInSoftware(const DrawList& list) {
  const Bitmap picture = list.Rasterise();
  const Texture texture = MakeTexture(picture.Width, picture.Height);
  SDL_UpdateTexture(texture.get(), nullptr, picture.Pixels.data(), picture.Width * kPixelBytes);
  SDL_RenderCopy(renderer_.get(), texture.get(), nullptr, nullptr);
}

}  // namespace engine
