#include "engine/ui/Typefaces.h"

#include <SDL_ttf.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Coverage.h"

namespace engine {
namespace {

constexpr const char* kFacesFile = "Fonts/Faces.json";
// Advances are whole pixels, so they are measured large.
constexpr int kMeasuringSize = 512;
constexpr int kLargestSize = 1023;

// FreeType reads each new glyph where it lies in the file. Read through a file stream, the seeks and reads were most of
// what a new glyph cost; mapped, they are copies from memory, of only the pages that are used.
std::shared_ptr<const void> Map(const std::string& file, std::size_t& size) {
  const FileDescriptor descriptor(file, O_RDONLY);
  struct stat status {};
  if (!descriptor || fstat(descriptor.Get(), &status) != 0 || status.st_size <= 0) return nullptr;
  size = static_cast<std::size_t>(status.st_size);
  void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor.Get(), 0);
  if (mapped == MAP_FAILED) return nullptr;
  // Only the pages of the glyphs in use then count towards the game's memory, not their neighbours too.
  madvise(mapped, size, MADV_RANDOM);
  return {mapped, [size](void* pages) { munmap(pages, size); }};
}

}  // namespace

struct Typefaces::Face {
  std::string Name;
  std::string File;                    // A TrueType file of the system.
  float Weight = 0;                    // How much its strokes are thickened on each side, in font sizes.
  float Scale = 1;                     // Evens out faces that look larger than the others at the same size.
  std::shared_ptr<const void> Mapped;  // The file, which the font reads from until it is closed.
  std::shared_ptr<TTF_Font> Font;
  int Size = kMeasuringSize;

  void Describe(Fields& f) {
    f("Name", Name);
    f("File", File);
    f("Weight", Weight);
    f("Scale", Scale);
  }

  TTF_Font* At(int size) {
    if (std::exchange(Size, size) != size) TTF_SetFontSize(Font.get(), size);
    return Font.get();
  }
};

Typefaces& Typefaces::Get() { return PerRun<Typefaces>(); }

Typefaces::Typefaces() {
  TTF_Init();
  Log::Guard([this] { ReadField(FieldSource(LoadJson(kFacesFile), kFacesFile), faces_); });
  for (Face& face : faces_) {
    std::size_t size = 0;
    face.Mapped = Map(face.File, size);
    TTF_Font* font = face.Mapped
                         ? TTF_OpenFontRW(SDL_RWFromConstMem(face.Mapped.get(), static_cast<int>(size)), 1, face.Size)
                         : TTF_OpenFont(face.File.c_str(), face.Size);
    if (font) {
      TTF_SetFontHinting(font, TTF_HINTING_NONE);
      face.Font.reset(font, TTF_CloseFont);
    } else {
      Log::Error("{}: can't open the font {}", kFacesFile, face.File);
    }
  }
  std::erase_if(faces_, [](const Face& face) { return !face.Font; });
}

Typefaces::~Typefaces() {
  faces_.clear();
  TTF_Quit();
}

int Typefaces::Find(std::string_view name) const {
  const auto face = std::ranges::find(faces_, name, &Face::Name);
  return face == faces_.end() ? 0 : static_cast<int>(face - faces_.begin());
}

bool Typefaces::Has(std::string_view name) const {
  return std::ranges::find(faces_, name, &Face::Name) != faces_.end();
}

Typefaces::Glyph Typefaces::GlyphOf(char32_t code, int preferredFace) {
  if (code < 0x80) preferredFace = 0;
  const auto [entry, isNew] = glyphs_.try_emplace(uint64_t{code} << 8 | preferredFace, Glyph{code});
  if (!isNew || faces_.empty()) return entry->second;

  const auto has = [code](const Face& face) { return TTF_GlyphIsProvided32(face.Font.get(), code) != 0; };
  const auto face = has(faces_[preferredFace]) ? faces_.begin() + preferredFace : std::ranges::find_if(faces_, has);
  if (face == faces_.end()) return entry->second;
  int advance = 0;
  TTF_GlyphMetrics32(face->At(kMeasuringSize), code, nullptr, nullptr, nullptr, nullptr, &advance);
  return entry->second = {code, static_cast<int>(face - faces_.begin()),
                          static_cast<float>(advance) / kMeasuringSize * face->Scale + face->Weight};
}

const Typefaces::Picture& Typefaces::PictureOf(const Glyph& glyph, int pixels, float grow, int& allowance) {
  if (generation_ != Atlas::Get().Generation()) {
    carried_ = std::exchange(pictures_, {});
    carriedGeneration_ = std::exchange(generation_, Atlas::Get().Generation());
  }
  pixels = std::clamp(pixels, 1, kLargestSize);
  const auto quarters = static_cast<uint8_t>(std::clamp(grow * 4, 0.0f, 255.0f));
  const uint64_t key = uint64_t{glyph.Code} << 32 | static_cast<uint8_t>(glyph.Face) << 24 | pixels << 8 | quarters;
  if (const auto found = pictures_.find(key); found != pictures_.end()) return found->second;
  if (glyph.Face < 0) return pictures_[key];

  Atlas& atlas = Atlas::Get();
  if (!atlas.Carries(carriedGeneration_)) carried_.clear();
  if (const auto old = carried_.find(key); old != carried_.end()) {
    if (!atlas.MayCarryNow()) return old->second;
    const AtlasRegion region = atlas.Carry(old->second.Region, carriedGeneration_);
    if (region.Page || !old->second.Region.Page) return pictures_[key] = {region, old->second.Bounds};
  }
  static const Picture later;
  if (allowance == 0) return later;
  if (allowance != kUnlimitedAllowance) --allowance;
  return pictures_[key] = Rasterise(glyph, pixels, quarters / 4.0f);
}

Typefaces::Picture Typefaces::Rasterise(const Glyph& glyph, int pixels, float grow) {
  Face& face = faces_[glyph.Face];
  TTF_Font* font = face.At(std::max(static_cast<int>(std::lround(pixels * face.Scale)), 1));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      TTF_RenderGlyph32_Shaded(font, glyph.Code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
  if (!surface) return {};

  // The surface is one line of text, widened and heightened where the glyph sticks out of it.
  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, glyph.Code, &left, nullptr, nullptr, &top, nullptr);
  const Coverage shape =
      Coverage::Grown({static_cast<const uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch},
                      grow + face.Weight * static_cast<float>(pixels));
  if (shape.Alpha.empty()) return {};
  const Vec2 corner(std::min(left, 0) + shape.Left, std::max(TTF_FontAscent(font), top) - shape.Top - shape.Height);
  return {Atlas::Get().AddCoverage(shape.Width, shape.Height, shape.Alpha),
          {corner, corner + Vec2(shape.Width, shape.Height)}};
}

}  // namespace engine
