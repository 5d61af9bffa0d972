#include "engine/render/SpriteRenderer.h"
#include "support/StageTest.h"

namespace {

using Ghost = StageTest;

// The ghost of the stages fades now and then. Its shadow has to fade with it, or a dark spot would stay on the floor.
TEST_F(Ghost, FadesAndComesBackWithItsShadowAsOne) {
  Place("Props", "Ghost", R"({"Extends": "Actors/Stage/Ghost", "Position": [3, 0]})");
  Start();
  engine::Node& ghost = NodeNamed("Ghost");
  const auto& body = *ghost.Find("Model")->Find("Body")->Get<engine::SpriteRenderer>();
  const auto& shadow = *ghost.Find("Shadow")->Get<engine::SpriteRenderer>();
  float faintest = 1;
  bool back = false;  // whole again after its faintest
  for (float second = 0; second < 8; second += 0.1f) {
    StepSeconds(0.1f);
    ASSERT_EQ(shadow.Color.A, body.Color.A) << second;
    ASSERT_EQ(shadow.Color.B, body.Color.B) << second;
    if (body.Color.A < faintest) faintest = body.Color.A, back = false;
    back = back || body.Color.A == 1;
  }
  EXPECT_LT(faintest, 0.3f);
  EXPECT_TRUE(back);
}

}  // namespace
