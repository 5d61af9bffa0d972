/*
 * Builds the motions of a node's position, scale and rotation. Whole and OneAxis take a getter and
 * a setter of Node as template arguments and bind them to the node through Value. Jumps, punches
 * and shakes start as such a motion and then change its path. The bound functions hold a bare node
 * pointer, which is why Value also gets the node as the target whose end stops the motion.
 */
#include "engine/tasks/Motions.h"

#include "engine/scene/Node.h"

namespace engine::tween {
namespace {

template <auto Get, auto Set, class T>
Motion Whole(Node* node, T to, float seconds) {
  return Value(
      node, [node] { return (node->*Get)(); }, [node](T value) { (node->*Set)(value); }, to, seconds);
}

// Leaves the other axes to whoever else is moving them.
template <auto Get, auto Set, int Axis>
Motion OneAxis(Node* node, float to, float seconds) {
  const auto set = [node](float value) {
    // Read afresh at each step, so MoveX and MoveY can run on one node together: from (1, 2, 3), x
    // going to 5 writes (5, 2, 3) with whatever y is by then.
    Vec3 whole = (node->*Get)();
    whole[Axis] = value;
    (node->*Set)(whole);
  };
  return Value(
      node, [node] { return (node->*Get)()[Axis]; }, set, to, seconds);
}

}  // namespace

Motion Move(Node* node, Vec3 to, float seconds) {
  return Whole<&Node::Position, &Node::SetPosition>(node, to, seconds);
}

Motion MoveX(Node* node, float to, float seconds) {
  return OneAxis<&Node::Position, &Node::SetPosition, 0>(node, to, seconds);
}

Motion MoveY(Node* node, float to, float seconds) {
  return OneAxis<&Node::Position, &Node::SetPosition, 1>(node, to, seconds);
}

Motion LocalMove(Node* node, Vec3 to, float seconds) {
  return Whole<&Node::LocalPosition, &Node::SetLocalPosition>(node, to, seconds);
}

Motion LocalMoveX(Node* node, float to, float seconds) {
  return OneAxis<&Node::LocalPosition, &Node::SetLocalPosition, 0>(node, to, seconds);
}

Motion LocalMoveY(Node* node, float to, float seconds) {
  return OneAxis<&Node::LocalPosition, &Node::SetLocalPosition, 1>(node, to, seconds);
}

Motion LocalJump(Node* node, Vec3 to, float height, int jumps, float seconds) {
  return LocalMove(node, to, seconds).AsJump(height, jumps);
}

Motion Scale(Node* node, Vec3 to, float seconds) {
  return Whole<&Node::LocalScale, &Node::SetLocalScale>(node, to, seconds);
}

Motion ScaleY(Node* node, float to, float seconds) {
  return OneAxis<&Node::LocalScale, &Node::SetLocalScale, 1>(node, to, seconds);
}

Motion Rotate(Node* node, float degrees, float seconds) {
  return Whole<&Node::LocalRotation, &Node::SetLocalRotation>(node, degrees, seconds);
}

Motion PunchScale(Node* node, Vec3 punch, float seconds, int vibrato, float elasticity) {
  // The punch path takes `punch` as an offset, not a goal: a scale of 1 punched by 0.2 peaks at
  // 1.2 and ends at 1.
  return Scale(node, punch, seconds).AsPunch(vibrato, elasticity);
}

Motion Shake(Node* node, float seconds, const Shaking& shaking) {
  // The zero target is never read on the shake path; the node returns to where it started.
  return LocalMove(node, Vec3(0), seconds).AsShake(shaking);
}

}  // namespace engine::tween
