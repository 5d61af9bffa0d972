#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Colours are premultiplied by alpha throughout drawing: filtering then leaves no dark fringes, and a colour with no
// alpha adds light, so that glows share a batch with everything else.
struct Pixel {
  std::uint8_t r, g, b, a;
  bool operator==(const Pixel&) const = default;
};

// The product of two channels, 255 standing for 1.
constexpr std::uint8_t Times(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// A rectangle of pixels, rows from the top.
struct PixelRect {
  int X = 0, Y = 0, Width = 0, Height = 0;
  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
};

// Leaves new elements unwritten when a vector grows. An atlas page grows by whole rows, of which a picture fills only a
// part: writing the rest would cost a frame's time and memory for pixels that are never read.
template <class T>
struct UnwrittenAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnwrittenAllocator<U>;
  };
  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

// A picture in memory, rows from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
  const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }

  // The smallest rectangle that holds every pixel that isn't clear.
  PixelRect InkBounds() const;
  Bitmap Crop(PixelRect area) const;
  // The area with a ring of its own edge's pixels round it, which keeps tiles that lie side by side free of seams.
  // Empty for an empty area.
  Bitmap Padded(PixelRect area) const;
  void Paste(const Bitmap& source, int x, int y) { Paste(source, {0, 0, source.Width, source.Height}, x, y); }
  void Paste(const Bitmap& source, PixelRect from, int x, int y);
  // Logs an error and answers false when the file can't be written, and leaves it as it was.
  bool SavePng(const std::filesystem::path& file) const;

  int Width = 0;
  int Height = 0;
  std::vector<Pixel, UnwrittenAllocator<Pixel>> Pixels;
};

}  // namespace engine
