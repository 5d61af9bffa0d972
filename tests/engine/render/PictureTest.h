#pragma once

#include <fmt/core.h>

#include "engine/base/Content.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

// Draws small sprites on a black screen, a tenth as fine as the canvas, whose middle is the world's origin.
class PictureTest : public EngineTest {
 protected:
  PictureTest() {
    engine::Screen::SetSize(72, 128);
    Make(R"({"Components": {"Camera": {"Background": "#000000"}}})");
    AddArt("Box", R"(<rect width="200" height="200" fill="#ffffff"/>)");
  }

  // 200 pixels square, which is 1.8 world units.
  static void AddArt(const std::string& path, const std::string& shapes) {
    engine::Content::Override(path + ".svg", R"(<svg width="200" height="200">)" + shapes + "</svg>");
  }

  // "rrggbb" at a point of the world.
  static std::string ColorAt(float x, float y) {
    const engine::Pixel p =
        engine::Screen::Capture().At(static_cast<int>(36 + x / 0.09f), static_cast<int>(64 - y / 0.09f));
    return fmt::format("{:02x}{:02x}{:02x}", p.r, p.g, p.b);
  }
};
