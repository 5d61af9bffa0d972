/*
 * Splits an SVG text into pieces of markup that can each be rasterised alone. The constructor
 * scans the tags, adapts them in place to what SDL_image draws well, and then deals them out to
 * pieces, shared gradients or the whole drawing. Rasterise later wraps one piece and the gradients
 * in a small new document and has SDL_image draw it. The pieces hold copies of their text, so the
 * source text is needed only during construction.
 */
#include "engine/render/SvgDocument.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <stdexcept>

#include "engine/render/XmlTag.h"

namespace engine {
namespace {

constexpr float kLargestSide = 4096;

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool IsGradient(const XmlTag& tag) { return IsOneOf(tag.Name, {"linearGradient", "radialGradient"}); }
bool IsShape(const XmlTag& tag) {
  return IsOneOf(tag.Name, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"});
}

// The element that starts at the first tag.
std::span<XmlTag> Element(std::span<XmlTag> tags) {
  // Counts tags until the depth is back at zero: an open g, an empty path and a closing g give 1,
  // 1, 0, so three are taken. It relies on the tags being balanced, which Scan has checked.
  std::size_t count = 0;
  int depth = 0;
  do {
    const XmlTag::Kind type = tags[count++].Type;
    depth += (type == XmlTag::Kind::Open) - (type == XmlTag::Kind::Close);
  } while (depth > 0);
  return tags.first(count);
}

std::string Markup(std::span<const XmlTag> tags) {
  std::string markup;
  for (const XmlTag& tag : tags) markup += tag.ToString();
  return markup;
}

// Gives either nothing, when the attribute is absent or empty, or exactly `count` finite numbers;
// anything else throws. Callers can therefore index the result after testing only for emptiness.
std::vector<float> Numbers(const XmlTag& tag, std::string_view name, std::size_t count) {
  std::vector<float> numbers = tag.Numbers(name);
  const bool sound = numbers.size() == count && std::ranges::all_of(numbers, [](float n) { return std::isfinite(n); });
  if (!sound && !tag.Get(name).empty()) tag.Fail(fmt::format("needs {} numbers in {}", count, name));
  return numbers;
}

// An absent attribute counts as 0, which is how a root without a width or a height comes to be
// refused.
float Number(const XmlTag& tag, std::string_view name) {
  const std::vector<float> numbers = Numbers(tag, name, 1);
  return numbers.empty() ? 0 : numbers[0];
}

// SDL_image reads a fraction of the bounding box as pixels; it gets percentages right.
void UsePercentages(XmlTag& gradient) {
  // Coordinates in user space aren't fractions of a box and stay as they are. Otherwise 0.25
  // becomes 25%, and absent attributes remain absent.
  if (gradient.Get("gradientUnits") == "userSpaceOnUse") return;
  for (const std::string_view name : {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) {
    const std::string_view value = gradient.Get(name);
    if (!value.empty() && !value.ends_with('%')) gradient.Set(name, fmt::format("{}%", Number(gradient, name) * 100));
  }
}

// SDL_image keeps a radial gradient round in an oval box, so a soft oval is handed over as a squashed circle.
void SquashCircle(XmlTag& ellipse) {
  const float rx = Number(ellipse, "rx");
  const float ry = Number(ellipse, "ry");
  const float cy = Number(ellipse, "cy");
  if (rx <= 0 || ry <= 0) return;
  // The new steps follow the ellipse's own transform, so that one still applies outermost. With rx
  // 40, ry 10 and cy 50, the circle's lowest point at 40 is scaled by 0.25 to 10 and moved to 60,
  // which is cy + ry.
  ellipse.Set("transform", fmt::format("{} translate(0 {}) scale(1 {})", ellipse.Get("transform"), cy, ry / rx));
  ellipse.Set("cy", "0");
  ellipse.Set("ry", std::string{ellipse.Get("rx")});
}

// Rewrites what the rasteriser would draw differently from other viewers, and refuses what it can't draw at all.
void Adapt(std::span<XmlTag> tags) {
  std::vector<std::string> boxRadials;
  for (XmlTag& tag : tags) {
    if (IsOneOf(tag.Name, {"text", "filter", "mask", "clipPath", "use", "style", "image", "pattern"})) {
      tag.Fail("isn't supported");
    }
    if (IsGradient(tag)) UsePercentages(tag);
    if (tag.Name == "radialGradient" && tag.Get("gradientUnits") != "userSpaceOnUse") {
      boxRadials.push_back(fmt::format("url(#{})", tag.Get("id")));
    }
  }
  // A second pass, because an ellipse may come before the gradient that fills it.
  for (XmlTag& tag : tags) {
    if (tag.Name == "ellipse" && std::ranges::count(boxRadials, tag.Get("fill")) > 0) SquashCircle(tag);
  }
}

SvgDocument::Piece ReadPart(std::span<const XmlTag> element, const std::vector<const XmlTag*>& wrappers) {
  const XmlTag& tag = element.front();
  if (tag.Get("id").empty()) tag.Fail("has a pivot but no id");
  std::string markup;
  // The part keeps the opening tags of the groups around it, so that it inherits their transforms
  // and paint, and each is closed again after it.
  for (const XmlTag* wrapper : wrappers) markup += wrapper->ToString();
  markup += Markup(element);
  for (std::size_t i = 0; i < wrappers.size(); ++i) markup += "</g>";
  return {std::string{tag.Get("id")}, std::string{tag.Get("data-parent")}, Numbers(tag, "data-pivot", 2),
          tag.Get("data-hidden") == "true", std::move(markup)};
}

}  // namespace

SvgDocument::SvgDocument(std::string_view text) {
  std::vector<XmlTag> tags = XmlTag::Scan(text);
  // An opened and closed root gives at least two tags.
  if (tags.size() < 2 || tags[0].Name != "svg") throw std::runtime_error("not an SVG drawing");
  XmlTag& root = tags[0];
  Width = Number(root, "width");
  Height = Number(root, "height");
  if (std::min(Width, Height) < 1 || std::max(Width, Height) > kLargestSide) {
    root.Fail(fmt::format("needs a width and a height from 1 to {}", kLargestSide));
  }
  Pivot = Numbers(root, "data-pivot", 2);
  Slice = Numbers(root, "data-slice", 4);

  // The root goes on as a plain group, which hands its paint attributes down.
  const std::vector<float> box = Numbers(root, "viewBox", 4);
  // Moves the corner of the viewBox to zero and then scales it to the drawing's size. With a width
  // of 200 and a viewBox from 10 that is 100 wide, x = 10 lands on 0 and x = 110 on 200.
  if (!box.empty() && box[2] > 0 && box[3] > 0) {
    root.Set("transform",
             fmt::format("scale({} {}) translate({} {})", Width / box[2], Height / box[3], -box[0], -box[1]));
  }
  root.Name = tags.back().Name = "g";
  Adapt(tags);

  Piece whole;
  const XmlTag* strayShape = nullptr;
  std::vector<const XmlTag*> wrappers;
  // Each round takes one tag, or a whole element when it is a part or a gradient. A pivot nested
  // within a part therefore starts no piece of its own. The wrappers are the groups open at this
  // point; they point into `tags`, which must not grow or shrink meanwhile.
  for (std::span<XmlTag> rest = tags; !rest.empty();) {
    const XmlTag& tag = rest.front();
    // The root's pivot belongs to the whole drawing and makes no part.
    const bool isPart = &tag != &root && !tag.Get("data-pivot").empty();
    const auto taken = isPart || IsGradient(tag) ? Element(rest) : rest.first(1);
    rest = rest.subspan(taken.size());
    if (isPart) {
      Pieces.push_back(ReadPart(taken, wrappers));
      continue;
    }
    (IsGradient(tag) ? gradients_ : whole.Markup) += Markup(taken);
    if (IsShape(tag)) strayShape = &tag;
    if (tag.Name == "g" && tag.Type == XmlTag::Kind::Open) wrappers.push_back(&tag);
    if (tag.Name == "g" && tag.Type == XmlTag::Kind::Close && !wrappers.empty()) wrappers.pop_back();
  }
  if (Pieces.empty()) {
    // Once there are parts, `whole` is dropped, and a shape outside them would vanish without a
    // word; hence the failure below.
    Pieces.push_back(std::move(whole));
  } else if (strayShape) {
    strayShape->Fail("belongs to no part of the figure");
  }
}

// Scales the piece first and then shifts it by the window's corner. For a drawing 100 wide asked
// for at 200, x = 30 goes to 60, and to 10 in a window that starts at 50.
Bitmap SvgDocument::Rasterise(const Piece& piece, int width, int height, PixelRect window) const {
  const std::string text = fmt::format(
      R"svg(<svg width="{}" height="{}"><defs>{}</defs><g transform="translate({} {}) scale({} {})">{}</g></svg>)svg",
      window.Width, window.Height, gradients_, -window.X, -window.Y, static_cast<float>(width) / Width,
      static_cast<float>(height) / Height, piece.Markup);
  // The stream reads `text` in place, so the text has to outlive it.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
      SDL_RWFromConstMem(text.data(), static_cast<int>(text.size())), SDL_RWclose};
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{IMG_LoadSVG_RW(stream.get()), SDL_FreeSurface};
  Bitmap bitmap{window.Width, window.Height};
  if (!surface) return bitmap;
  for (int y = 0; y < std::min(bitmap.Height, surface->h); ++y) {
    // The pitch counts bytes and may exceed the width of a row, so rows are found through a char
    // pointer.
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
    // Multiplies the colours by their alpha and keeps the alpha itself.
    std::transform(row, row + std::min(bitmap.Width, surface->w), &bitmap.At(0, y), [](Pixel p) {
      return Pixel{Times(p.r, p.a), Times(p.g, p.a), Times(p.b, p.a), p.a};
    });
  }
  return bitmap;
}

}  // namespace engine
