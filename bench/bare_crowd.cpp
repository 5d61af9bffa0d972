// The yardstick for frame cost: the crowd scene's bodies in Box2D with no game on top.
// N monsters (a solid circle, a sight sensor, an attack sensor) chase a circling hero
// through 2N projectiles and N pickups. Prints the mean CPU milliseconds of one frame.
//
//   build/release/bare_crowd 100
#include <box2d/box2d.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string_view>
#include <vector>

namespace {

enum Layer : uint16 { Hero = 1, Monster = 2, MonsterSensor = 4, Shot = 8, Pickup = 16, HeroSensor = 32 };

constexpr float kStep = 1.0f / 60;
constexpr int kWarmUp = 120;
constexpr int kFrames = 1200;
constexpr int kShotFrames = 60;    // a projectile lives one second
constexpr int kPickupFrames = 90;  // a pickup lives a second and a half
constexpr int kThinkFrames = 12;   // a monster steers five times a second

void AddCircle(b2Body* body, float radius, bool sensor, uint16 layer, uint16 mask) {
  b2CircleShape shape;
  shape.m_radius = radius;
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = sensor;
  def.density = sensor ? 0.0f : 1.0f;
  def.filter.categoryBits = layer;
  def.filter.maskBits = mask;
  body->CreateFixture(&def);
}

b2Body* AddBody(b2World& world, b2Vec2 position) {
  b2BodyDef def;
  def.type = b2_dynamicBody;
  def.fixedRotation = true;
  def.position = position;
  return world.CreateBody(&def);
}

b2Vec2 Toward(b2Vec2 from, b2Vec2 to, float speed) {
  b2Vec2 direction = to - from;
  direction.Normalize();
  return speed * direction;
}

struct EnterCounter : b2ContactListener {
  long enters = 0;
  void BeginContact(b2Contact*) override { ++enters; }
};

}  // namespace

int main(int argc, char** argv) {
  // A count that is not a whole positive number is refused, not read as 0 or as its digits up to the first letter.
  int count = 100;
  if (argc > 1) {
    const std::string_view text = argv[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size() || count < 1) {
      std::fprintf(stderr, "error: the number of monsters must be a whole number from 1 up, not \"%s\"\n", argv[1]);
      return EXIT_FAILURE;
    }
  }
  const float reach = 4.5f * std::sqrt(static_cast<float>(count) / 100);
  std::mt19937 random(1);
  auto scatter = [&](float radius) {
    std::uniform_real_distribution<float> unit(0, 1);
    const float angle = 2 * b2_pi * unit(random), distance = radius * std::sqrt(unit(random));
    return b2Vec2(distance * std::cos(angle), distance * std::sin(angle));
  };

  b2World world({0, 0});
  EnterCounter counter;
  world.SetContactListener(&counter);

  b2Body* hero = AddBody(world, {0, 0});
  AddCircle(hero, 0.3f, false, Hero, Monster | MonsterSensor);
  AddCircle(hero, 4.0f, true, HeroSensor, Monster);
  AddCircle(hero, 0.5f, true, HeroSensor, Pickup);

  std::vector<b2Body*> monsters, shots, pickups;
  for (int i = 0; i < count; ++i) {
    monsters.push_back(AddBody(world, scatter(reach)));
    AddCircle(monsters.back(), 0.25f, false, Monster, Hero | Monster | Shot | HeroSensor);
    AddCircle(monsters.back(), 3.0f, true, MonsterSensor, Hero);
    AddCircle(monsters.back(), 0.6f, true, MonsterSensor, Hero);
    pickups.push_back(AddBody(world, scatter(reach)));
    AddCircle(pickups.back(), 0.15f, true, Pickup, HeroSensor);
  }
  for (int i = 0; i < 2 * count; ++i) {
    shots.push_back(AddBody(world, scatter(reach)));
    AddCircle(shots.back(), 0.15f, true, Shot, Monster);
  }

  std::clock_t start = 0;
  for (int frame = 0; frame < kWarmUp + kFrames; ++frame) {
    if (frame == kWarmUp) start = std::clock();
    const float turn = static_cast<float>(frame) * kStep;
    hero->SetLinearVelocity({2 * std::cos(turn), 2 * std::sin(turn)});
    const b2Vec2 at = hero->GetPosition();
    for (int i = frame % kThinkFrames; i < count; i += kThinkFrames)
      monsters[i]->SetLinearVelocity(Toward(monsters[i]->GetPosition(), at, 1.5f));
    for (int i = frame % kShotFrames; i < 2 * count; i += kShotFrames) {
      shots[i]->SetTransform(at, 0);
      shots[i]->SetLinearVelocity(Toward({0, 0}, scatter(1), 6));
    }
    for (int i = 0; i < count; ++i) {
      if (i % kPickupFrames == frame % kPickupFrames) pickups[i]->SetTransform(at + scatter(reach), 0);
      pickups[i]->SetLinearVelocity(Toward(pickups[i]->GetPosition(), at, 3));
    }
    world.Step(kStep, 6, 2);
  }
  const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFrames;
  std::fprintf(stderr, "%.1f contacts begun per frame\n", static_cast<double>(counter.enters) / (kWarmUp + kFrames));
  std::printf("%.4f\n", ms);
}
