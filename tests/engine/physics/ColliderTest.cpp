/*
 * Casts rays at colliders to check their shapes and which one is found first. Cast looks only at
 * the Character layer and answers with the node's name, so an expectation reads as who was hit.
 */
#include "PhysicsTest.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"

namespace {

using engine::Node;
using engine::Vec2;

class Colliders : public PhysicsTest {
 protected:
  // With the default direction of zero the ray stays at its start, which makes this a test of a
  // single point.
  static std::string Cast(Vec2 from, Vec2 direction = {0, 0}, float length = 100) {
    const auto* hit = engine::Physics::RayCast(from, direction, length, *engine::Layers::Find("Character"));
    return hit ? hit->GetNode()->Name : "nothing";
  }
};

TEST_F(Colliders, FollowTheirNodesScaleFlipAndRotation) {
  // The points lie just on either side of the expected outline. A circle takes the larger scale:
  // radius 1 under (0.5, 2) becomes 2, so 1.9 is inside and (1.5, 1.5), at 2.12, is outside. A
  // capsule of 1 by 3, doubled and turned by 90 degrees, reaches 3 to the side, but its round end
  // leaves out (2.9, 0.9). An edge is a line and doesn't fill its corner.
  const struct {
    const char* Collider;
    Vec2 Scale;
    float Degrees;
    Vec2 Inside, Outside;
  } cases[] = {
      {R"("CircleCollider": {"Radius": 1})", {0.5f, 2}, 0, {1.9f, 0}, {1.5f, 1.5f}},
      {R"("CircleCollider": {"Offset": [2, 0]})", {-1, 1}, 0, {-2.4f, 0}, {2, 0}},
      {R"("BoxCollider": {"Size": [4, 1]})", {-1, 1}, 45, {1.3f, 1.3f}, {1.3f, -1.3f}},
      {R"("BoxCollider": {"Size": [4, 1]})", {1, 0}, 0, {1.9f, 0}, {1.9f, 0.1f}},
      {R"("CapsuleCollider": {"Size": [1, 3]})", {2, 2}, 90, {2.9f, 0}, {2.9f, 0.9f}},
      {R"("EdgeCollider": {"Points": [[0, 0], [1, 0], [1, 1]]})", {2, 2}, 0, {2, 1}, {1.5f, 0.5f}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Collider);
    Node* node = Put("it", "Character", {10, 10}, test.Collider);
    Step();
    // Changed after the step and cast at before the next one, so a query must see the node as it
    // is now.
    node->SetLocalScale({test.Scale, 0});
    node->SetLocalRotation(test.Degrees);
    EXPECT_EQ(Cast(test.Inside + 10.0f), "it");
    EXPECT_EQ(Cast(test.Outside + 10.0f), "nothing");
    Step();

    node->SetLocalScale({0, 0, 0});
    Node* walker = PutWalker("walker", {9, 10});
    walker->Get<engine::Body>()->SetVelocity({2, 0});
    StepSeconds(1);
    EXPECT_NEAR(walker->Position().x, 11, 0.01) << "what is scaled to nothing stops nobody";
    node->Destroy();
    walker->Destroy();
  }
  // Both colliders and bodies have to go with their nodes.
  EXPECT_EQ(engine::Physics::BodyCount() + engine::Physics::ColliderCount(), 0);
}

TEST_F(Colliders, ARayFindsTheNearestOnItsLayerThatIsSwitchedOn) {
  PutWalker("far", {4, 0});
  Node* near = PutWalker("near", {2, 0});
  PutWalker("farthest", {6, 0});
  Put("wall", "Wall", {1, 0}, R"("BoxCollider": {})");
  // The wall is closer but on another layer.
  EXPECT_EQ(Cast({0, 0}, {5, 0}), "near");
  // The length is in units, whatever the direction's size: the walker begins at 1.75, just beyond
  // 1.7.
  EXPECT_EQ(Cast({0, 0}, {5, 0}, 1.7f), "nothing");
  EXPECT_EQ(Cast({9, 0}, {-1, 0}), "farthest");
  EXPECT_EQ(Cast({4.1f, 0}, {1, 0}), "far") << "it starts inside";
  // 0.3 is above the walkers' radius of 0.25.
  EXPECT_EQ(Cast({0, 0.3f}, {1, 0}), "nothing");
  near->Get<engine::Body>()->SetSimulated(false);
  EXPECT_EQ(Cast({0, 0}, {1, 0}), "far");
}

}  // namespace
