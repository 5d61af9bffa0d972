/*
 * Makes, measures, copies and saves pictures held as one array of rows. Crop, Padded and Paste all
 * copy runs of pixels row by row through At(), which does no range check, so the rectangles given
 * to them must lie inside the pictures. SavePng hands the same array to SDL without a copy.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

// The size is taken from the clamped Width and Height, which are declared before Pixels and so are
// set first. Passing `fill` has each pixel written, which the allocator would otherwise skip.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(std::max(width, 0)), Height(std::max(height, 0)), Pixels(static_cast<std::size_t>(Width) * Height, fill) {}

// Only alpha counts, so a pixel with colour but no alpha is taken as clear. A wholly clear picture
// of 4 by 3 gives {4, 3, -4, -3}, which IsEmpty() reports as empty.
PixelRect Bitmap::InkBounds() const {
  int left = Width, right = 0, top = Height, bottom = 0;
  for (int y = 0; y < Height; ++y) {
    const Pixel* row = Pixels.data() + static_cast<std::size_t>(y) * Width;
    int first = 0, end = Width;
    while (first < end && row[first].a == 0) ++first;
    while (first < end && row[end - 1].a == 0) --end;
    if (first == end) continue;
    left = std::min(left, first);
    right = std::max(right, end);
    top = std::min(top, y);
    bottom = y + 1;
  }
  return {left, top, right - left, bottom - top};
}

Bitmap Bitmap::Crop(PixelRect area) const {
  Bitmap cropped{area.Width, area.Height};
  for (int y = 0; y < area.Height; ++y) std::copy_n(&At(area.X, area.Y + y), area.Width, &cropped.At(0, y));
  return cropped;
}

// An area of 3 by 2 gives a picture of 5 by 4, whose rows 0 and 1 both come from the area's first
// row, and rows 2 and 3 from its last.
Bitmap Bitmap::Padded(PixelRect area) const {
  if (area.IsEmpty()) return {};
  Bitmap padded{area.Width + 2, area.Height + 2};
  for (int y = 0; y < padded.Height; ++y) {
    const Pixel* row = &At(area.X, area.Y + std::clamp(y - 1, 0, area.Height - 1));
    std::copy_n(row, area.Width, &padded.At(1, y));
    padded.At(0, y) = row[0];
    padded.At(area.Width + 1, y) = row[area.Width - 1];
  }
  return padded;
}

// Replaces what was there, alpha included, with no blending.
void Bitmap::Paste(const Bitmap& source, PixelRect from, int x, int y) {
  for (int row = 0; row < from.Height; ++row) {
    std::copy_n(&source.At(from.X, from.Y + row), from.Width, &At(x, y + row));
  }
}

// Written beside the file and moved over it once whole, so that a failure leaves no half a picture, nor spoils the
// one that was there.
bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels, and freeing it leaves them alone. The cast is there because
  // SDL takes a pointer that isn't const.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Pixels.data()), Width, Height, 32,
                                         Width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface};
  std::filesystem::path part = file;
  part += ".part";
  std::error_code moved;
  if (surface && IMG_SavePNG(surface.get(), part.c_str()) == 0) {
    std::filesystem::rename(part, file, moved);
    if (!moved) return true;
  }
  // `moved` is set only when the rename failed; otherwise the reason is SDL's.
  Log::Error("{}: can't write the picture: {}", file.string(), moved ? moved.message() : SDL_GetError());
  std::error_code ignored;
  std::filesystem::remove(part, ignored);
  return false;
}

}  // namespace engine
