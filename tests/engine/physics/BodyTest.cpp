/*
 * Moves walkers, walls and a kinematic body through the physics and checks where they end up. The
 * tests on BodiesAtRate run at 20, 60 and 144 frames a second with the same expectations, so a
 * result may not depend on the length of a frame. The others use the default step.
 */
#include "PhysicsTest.h"

namespace {

using engine::Body;
using engine::Node;
using engine::Vec2;

class Bodies : public PhysicsTest {};

class BodiesAtRate : public PhysicsTest, public testing::WithParamInterface<int> {
 protected:
  void Run(float seconds) { Step(static_cast<int>(seconds * GetParam()), 1.0f / GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(FramesASecond, BodiesAtRate, testing::Values(20, 60, 144));

TEST_P(BodiesAtRate, DampingEndsAPushButSparesAWalk) {
  Node* pushed = PutWalker("pushed", {0, 0});
  pushed->Get<Body>()->Mass = 2;
  // 16 over a mass of 2 is a start at 8 units a second, which damping must use up within one unit.
  // The walker's 2 units a second must stay whole for the first second.
  pushed->Get<Body>()->AddImpulse({16, 0});
  Node* walker = PutWalker("walker", {0, 5});
  walker->Get<Body>()->SetVelocity({2, 0});
  Run(1);
  EXPECT_NEAR(pushed->Position().x, 1, 0.01);
  EXPECT_NEAR(walker->Position().x, 2, 0.01);
  Run(3);
  EXPECT_EQ(pushed->Get<Body>()->Velocity(), Vec2(0));
  EXPECT_EQ(walker->Get<Body>()->Velocity(), Vec2(0)) << "a walker that nobody steers any more halts";
}

TEST_P(BodiesAtRate, NobodyIsShotOrSqueezedThroughAWall) {
  // At 20 frames a second the fastest walkers cover 1.5 units in a frame, far more than this
  // wall's 0.1, and the edge has no thickness at all.
  Put("thin", "Wall", {3, 0}, R"("BoxCollider": {"Size": [0.1, 400]})");
  Put("edge", "Wall", {-3, 0}, R"("EdgeCollider": {"Points": [[0, -200], [0, 200]]})");
  std::vector<Node*> crowd;
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 8; ++column) crowd.push_back(PutWalker("walker", {column * 0.5f - 2, row * 0.5f}));
  for (int frame = 0; frame < 4 * GetParam(); ++frame) {
    // Beyond the right wall for two seconds, then beyond the left one.
    const Vec2 goal{frame < 2 * GetParam() ? 4 : -4, 1};
    for (size_t i = 0; i < crowd.size(); ++i) {
      Body& body = *crowd[i]->Get<Body>();
      // Heavy, fast and growing walkers are mixed at different intervals, and bodies are switched
      // off and on in turn, so the crowd keeps pressing its members into the walls.
      body.Mass = i % 5 ? 1 : 30;
      body.SetVelocity(engine::Normalized(goal - Vec2(crowd[i]->Position())) * (i % 7 ? 5.0f : 30.0f));
      crowd[i]->SetLocalScale(engine::Vec3((frame + i) % 4 ? 1 : 1.3f));
      if ((frame + i) % 31 == 0) body.SetSimulated(false), body.SetSimulated(true);
    }
    Step(1, 1.0f / GetParam());
    for (const Node* walker : crowd) ASSERT_LT(std::abs(walker->Position().x), 3) << "frame " << frame;
  }
}

TEST_F(Bodies, AWalkerSlidesAlongAWallOfTilesAndThroughOneThatIsSwitchedOff) {
  std::vector<Node*> tiles;
  tiles.reserve(8);
  for (int x = 0; x < 8; ++x) tiles.push_back(Put("tile", "Wall", {x, 1}, R"("BoxCollider": {})"));
  Node* hero = PutWalker("hero", {0, 0.24f});
  const auto walk = [&](Vec2 velocity) {
    // The velocity is set anew for each frame, as a walker left alone comes to a halt.
    for (int frame = 0; frame < 120; ++frame, Step()) hero->Get<Body>()->SetVelocity(velocity);
  };
  // Two seconds at 2 units a second reach x = 4 only if no seam between tiles catches the hero.
  // The tiles' underside is at 0.5, so a walker of radius 0.25 rests at 0.25.
  walk({2, 2});
  EXPECT_NEAR(hero->Position().x, 4, 0.1);
  EXPECT_NEAR(hero->Position().y, 0.25, 0.02);
  // Tile 4 is right above the hero now.
  tiles[4]->SetActive(false);
  walk({0, 2});
  EXPECT_GT(hero->Position().y, 3);
}

TEST_F(Bodies, AKinematicBodyAndAMovedWallPushWithoutGivingWay) {
  Node* ram = Put("ram", "Character", {0, 0}, R"("Body": {"Kind": "Kinematic"}, "CircleCollider": {})");
  Node* rammed = PutWalker("rammed", {1, 0});
  ram->Get<Body>()->SetVelocity({2, 0});
  // A kinematic body ignores impulses, so the ram must still end at exactly 2.
  ram->Get<Body>()->AddImpulse({0, 9});
  Node* wall = Put("wall", "Wall", {0, 10}, R"("BoxCollider": {})");
  Node* resting = PutWalker("resting", {1, 10});
  StepSeconds(1);
  EXPECT_NEAR(engine::Distance(ram->Position(), engine::Vec3(2, 0, 0)), 0, 0.001);
  EXPECT_GT(rammed->Position().x, 2.7f);
  // The wall's right side is now at 1.1, and the walker's radius of 0.25 puts it at 1.35.
  wall->SetPosition({0.6f, 10, 0});
  StepSeconds(1);
  EXPECT_NEAR(resting->Position().x, 1.35, 0.03);
}

TEST_F(Bodies, ABodyStandsStillWhileItsSimulationIsOffOrItSleeps) {
  Node* parent = Put("parent", "Default", {5, 5}, "");
  // A mirrored and scaled parent, so that moves made in the world must be turned back into local
  // positions.
  parent->SetLocalScale({-2, 2, 1});
  Node* walker = PutWalker("walker", {0, 0});
  walker->SetParent(parent);
  walker->SetPosition({0, 0, 7});
  Body& body = *walker->Get<Body>();
  body.SetVelocity({1, 0});
  body.SetSimulated(false);
  StepSeconds(1);
  EXPECT_EQ(walker->Position().x, 0);
  body.SetSimulated(true);
  StepSeconds(1);
  // Only the second with the simulation on may count, hence x = 1 at the end; the z of 7 must
  // survive as well.
  body.SetForce({100, 0});
  body.Sleep();
  StepSeconds(1);
  EXPECT_NEAR(engine::Distance(walker->Position(), engine::Vec3(1, 0, 7)), 0, 0.001);
}

}  // namespace
