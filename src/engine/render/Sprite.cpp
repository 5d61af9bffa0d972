/*
 * Hands out drawings by path: the library of the run keeps each one that has loaded, and sprites
 * of the same path share its art. Blank sprites get art of their own outside the library. Without
 * art, the getters give empty values.
 */
#include "engine/render/Sprite.h"

#include <map>

#include "engine/base/Content.h"
#include "engine/base/FieldSource.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteArt.h"

namespace engine {
namespace {

struct Library : std::map<std::string, std::shared_ptr<SpriteArt>, std::less<>> {};

std::shared_ptr<SpriteArt> Load(std::string_view path) {
  if (path.empty()) return nullptr;
  Library& library = PerRun<Library>();
  if (const auto known = library.find(path); known != library.end()) return known->second;
  const std::string file = std::string(path) + ".svg";
  const auto text = Content::Read(file);
  if (!text) throw ContentError(file + ": there is no such sprite");
  try {
    // A faulty drawing throws before it reaches the library, so the next request reads the file
    // again.
    const auto art = std::make_shared<SpriteArt>(std::string(path), SvgDocument(*text));
    art->OrderAhead(1, Rasteriser::Need::Later);
    return library.emplace(path, art).first->second;
  } catch (const std::runtime_error& error) {
    throw ContentError(file + ": " + error.what());
  }
}

}  // namespace

Sprite::Sprite(std::string_view path) {
  Log::Guard([&] { art_ = Load(path); });
}

Sprite Sprite::Blank(int side, Vec2 pivot) {
  Sprite sprite;
  if (side > 0) sprite.art_ = std::make_shared<SpriteArt>(side, pivot);
  return sprite;
}

void Sprite::ReadField(const FieldSource& in) {
  const std::string path = in.IsNull() ? "" : in.Get<std::string>();
  try {
    // When Load throws, the sprite keeps the art it had.
    art_ = Load(path);
  } catch (const ContentError& error) {
    in.Fail(error.what());
  }
}

const std::string& Sprite::Path() const {
  static const std::string none;
  return art_ ? art_->Path : none;
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0: the whole path.
std::string_view Sprite::Name() const { return std::string_view(Path()).substr(Path().rfind('/') + 1); }

Box Sprite::Bounds() const { return art_ ? art_->Bounds : Box{}; }

Slice Sprite::Borders() const { return art_ ? art_->Borders : Slice{}; }

int Sprite::PartCount() const { return art_ ? static_cast<int>(art_->Parts.size()) : 0; }

int Sprite::FindPart(std::string_view id) const { return art_ ? art_->FindPart(id) : -1; }

PartPose Sprite::RestPose(int part) const {
  // PartCount is 0 without art, so Parts is read only for a part that exists; any other index
  // rests at full alpha.
  return {.Alpha = part >= 0 && part < PartCount() && art_->Parts[part].Hidden ? 0.0f : 1.0f};
}

void Sprite::Prewarm(float scale) const {
  int allowance = kUnlimitedAllowance;
  if (art_ && Screen::IsOrderingAhead()) art_->OrderAhead(scale, Rasteriser::Need::Now);
  if (art_ && !Screen::IsOrderingAhead()) art_->Images(scale, allowance);
}

// Copies of a sprite share the art, so they all show the new pixels.
void Sprite::SetPixels(const Bitmap& picture) const {
  if (art_) art_->SetPixels(picture);
}

void Sprite::LetGoOfIdle(std::uint64_t frames) {
  for (const auto& [path, art] : PerRun<Library>()) art->LetGoOfIdle(frames);
}

}  // namespace engine
