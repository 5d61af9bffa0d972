#include "engine/physics/Fixtures.h"

#include "engine/scene/Layers.h"

namespace engine {
namespace {

// Box2D welds the corners of anything thinner.
constexpr float kThinnest = 4 * b2_linearSlop;

struct FixtureMaker {
  void Add(const b2Shape& shape) const {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.friction = 0;  // walkers slide along walls at full speed
    definition.filter = Filter;
    Made.push_back(On.CreateFixture(&definition));
  }

  void AddCircle(Vec2 centre, float radius) const {
    if (radius < kThinnest) return;
    b2CircleShape circle;
    circle.m_p = ToBox2D(centre);
    circle.m_radius = radius;
    Add(circle);
  }

  void AddEdge(Vec2 from, Vec2 to) const {
    if (Length(to - from) < kThinnest) return;
    b2EdgeShape edge;
    edge.SetTwoSided(ToBox2D(from), ToBox2D(to));
    Add(edge);
  }

  void AddBox(const std::array<Vec2, 4>& corners) const {
    const Vec2 x = corners[1] - corners[0], y = corners[3] - corners[0];
    const float area = std::abs(x.x * y.y - x.y * y.x);
    if (area <= kThinnest * std::max(Length(x), Length(y))) return AddEdge(corners[0], corners[2]);
    const b2Vec2 points[] = {ToBox2D(corners[0]), ToBox2D(corners[1]), ToBox2D(corners[2]), ToBox2D(corners[3])};
    b2PolygonShape box;
    box.Set(points, 4);
    Add(box);
  }

  // With no length this is a circle, and with no radius an edge.
  void AddCapsule(Vec2 from, Vec2 to, float radius) const {
    AddCircle(from, radius);
    if (Length(to - from) < kThinnest) return;
    AddCircle(to, radius);
    const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * radius;
    AddBox({from - side, to - side, to + side, from + side});
  }

  b2Body& On;
  b2Filter Filter;
  std::vector<b2Fixture*>& Made;
};

// A character that is hit throbs in size. Resizing its circle keeps its contacts, and is far cheaper than a new one.
bool ResizeCircle(b2Fixture& fixture, const Shape& shape, const b2Filter& filter) {
  if (fixture.GetType() != b2Shape::e_circle || shape.Count != 1 || shape.Radius < kThinnest) return false;
  if (fixture.GetFilterData().categoryBits != filter.categoryBits) return false;
  auto& circle = *static_cast<b2CircleShape*>(fixture.GetShape());
  circle.m_p = ToBox2D(shape.Points[0]);
  circle.m_radius = shape.Radius;
  fixture.GetBody()->SetTransform(fixture.GetBody()->GetPosition(), 0);  // tells the broad phase
  return true;
}

}  // namespace

void SetFixtures(b2Body& body, std::vector<b2Fixture*>& fixtures, std::span<const Shape> shapes, int layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(1 << layer);
  filter.maskBits = Layers::Meets(layer);
  if (fixtures.size() == 1 && shapes.size() == 1 && ResizeCircle(*fixtures[0], shapes[0], filter)) return;

  for (b2Fixture* fixture : fixtures) body.DestroyFixture(fixture);
  fixtures.clear();
  const FixtureMaker maker{body, filter, fixtures};
  for (const Shape& shape : shapes) {
    if (shape.Count == 4)
      maker.AddBox(shape.Points);
    else
      maker.AddCapsule(shape.Points[0], shape.Points[shape.Count - 1], shape.Radius);
  }
}

}  // namespace engine
