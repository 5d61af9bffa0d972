/*
 * Checks particles and trails by stepping the engine and then reading counts, reports or the
 * colour of single points on a captured screen. The points are chosen so that white there, or
 * black, tells where a particle or trail is.
 */
#include "PictureTest.h"
#include "engine/base/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace engine;

using RenderEffectsTest = PictureTest;

TEST_F(RenderEffectsTest, ParticlesReportOnceThatAllHaveStoppedAndPlayAgainOnReuse) {
  Node* node = Make(R"({"Components": {"ParticleSystem": {"Burst": 5, "Lifetime": 0.2}},
    "Children": {"Smoke": {"Components": {"ParticleSystem": {"Rate": 20, "Duration": 0.3, "Lifetime": 0.3}}}}})");
  auto* system = node->Get<ParticleSystem>();
  int stops = 0;
  system->OnStopped = {system, [&] { ++stops; }};
  for (int use = 0; use < 2; ++use) {
    Step();
    EXPECT_EQ(system->ParticleCount(), 5);
    Time::SetScale(0);
    StepSeconds(1);
    Time::SetScale(1);
    // The burst's 0.2 s are over by now, but Smoke emits for 0.3 s and its last particles live 0.3
    // s more, so the report is due at about 0.6 s.
    StepSeconds(0.4f);
    EXPECT_EQ(stops, use);
    StepSeconds(0.5f);
    EXPECT_EQ(stops, use + 1);
    node->SetActive(false);
    node->SetActive(true);
  }
}

TEST_F(RenderEffectsTest, ParticlesStartWhereTheNodeWasPutAfterItWasEnabled) {
  Node* node =
      Make(R"({"Components": {"ParticleSystem": {"Sprite": "Box", "Burst": 1, "Speed": 0, "WorldSpace": true}}})");
  node->SetPosition({0, 3, 0});
  Step();
  // The particle is in world space and must stay at 3 when its node leaves.
  node->SetPosition({0, -30, 0});
  EXPECT_EQ(ColorAt(0, 3), "ffffff");
  EXPECT_EQ(ColorAt(0, 0), "000000");
}

TEST_F(RenderEffectsTest, ATrailReachesBackItsTimeUntilCleared) {
  Node* node = Make(R"({"Components": {"TrailRenderer": {"Time": 0.5, "Width": 0.5, "Widths": [], "Colors": []}}})");
  // The node climbs to 4 by 1/15 a frame. At 60 frames a second the trail's 0.5 s are 30 frames or
  // 2 units, so it ends near 2, between the points read below.
  for (int frame = 0; frame <= 60; ++frame) {
    node->SetPosition({0, static_cast<float>(frame) / 15, 0});
    Step();
  }
  EXPECT_EQ(ColorAt(0, 2.4f), "ffffff");
  EXPECT_EQ(ColorAt(0, 1.8f), "000000");
  node->Get<TrailRenderer>()->Clear();
  EXPECT_EQ(ColorAt(0, 2.4f), "000000");
}
