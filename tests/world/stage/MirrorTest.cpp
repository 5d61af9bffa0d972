#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "support/GameTest.h"
#include "ui/helpers/RTToSprite.h"
#include "world/hero/CPlayer.h"

namespace {

using MirrorTest = GameTest;

// What the mirror shows, as the screen was drawn just now.
engine::Bitmap InTheMirror(const ui::RTToSprite& mirror) {
  engine::Screen::Capture();
  return mirror.RenderCamera->Texture();
}

int PixelsApart(const engine::Bitmap& a, const engine::Bitmap& b) {
  int apart = 0;
  for (size_t i = 0; i < a.Pixels.size(); ++i) apart += a.Pixels[i] == b.Pixels[i] ? 0 : 1;
  return apart;
}

// The mirror in the first room of the first stage shows the checkpoint where the hero starts and comes back to life.
TEST_F(MirrorTest, TheFirstRoomsMirrorShowsTheHeroOnItsCheckpoint) {
  Play(driver::SettledRecord());
  const auto* mirror = Find<ui::RTToSprite>();
  ASSERT_TRUE(mirror && mirror->RenderCamera && mirror->TargetRenderer);
  const engine::Vec2 eye = mirror->RenderCamera->GetNode()->World().Origin;
  EXPECT_LT(engine::Length(eye - engine::Vec2(controller::CPlayer::Current->Position())), 1);
  const engine::Bitmap withHero = InTheMirror(*mirror);
  ASSERT_EQ(withHero.Width, mirror->TextureSize);
  EXPECT_EQ(mirror->TargetRenderer->Sprite, mirror->Texture);

  Steer({0, -1});
  StepSeconds(0.5f);
  Steer({0, 0});
  StepSeconds(0.5f);
  const engine::Bitmap without = InTheMirror(*mirror);
  EXPECT_GT(PixelsApart(withHero, without), static_cast<int>(withHero.Pixels.size()) / 10)
      << "the hero walked out of the picture";

  // Drawing the picture costs more than the rest of a frame, so it is drawn only while the mirror can be seen.
  Steer({-1, 0});
  StepSeconds(1);
  EXPECT_FALSE(mirror->RenderCamera->IsEnabled());
  Steer({1, 0});
  StepSeconds(1);
  EXPECT_TRUE(mirror->RenderCamera->IsEnabled());
}

}  // namespace
