#pragma once

#include "engine/base/Content.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

class PhysicsTest : public EngineTest {
 protected:
  // A node on that layer with those components, given as the inside of a JSON object.
  engine::Node* Put(const std::string& name, const std::string& layer, engine::Vec2 at, const std::string& components,
                    const std::string& children = "") {
    engine::Node* node =
        Make(R"({"Layer": ")" + layer + R"(", "Components": {)" + components + R"(}, "Children": {)" + children + "}}");
    node->Name = name;
    node->SetPosition({at, 0});
    return node;
  }

  engine::Node* PutWalker(const std::string& name, engine::Vec2 at) {
    return Put(name, "Character", at, R"("Body": {"Damping": 8}, "CircleCollider": {"Radius": 0.25})");
  }
};
