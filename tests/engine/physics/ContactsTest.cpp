/*
 * Places overlapping colliders in a physics world, steps it and checks which contact notices come,
 * in what order and to whom. Every Ear writes the notices it gets into one shared list, as the
 * listener's name, the event and the other's name. Hear steps the world and takes the list out, so
 * each check sees only what came since the last one. A change made between two steps is told of in
 * the next step, not at once.
 */
#include "PhysicsTest.h"
#include "engine/base/Time.h"
#include "engine/physics/CircleCollider.h"

namespace {

using engine::Body;
using engine::Collider;
using engine::Node;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

struct Ear : engine::Component {
  void Note(const char* what, Collider& other) { heard.push_back(GetNode()->Name + what + other.GetNode()->Name); }
  void OnTriggerEnter(Collider& other) override {
    Note(" enter ", other);
    // The notice is written down first, since the handler may destroy either node.
    if (OnEnter) OnEnter(other);
  }
  void OnTriggerExit(Collider& other) override { Note(" exit ", other); }
  void OnCollisionEnter(Collider& other) override { Note(" bump ", other); }
  std::function<void(Collider&)> OnEnter;
};
const engine::Registered<Ear> ear{"Ear"};

// Stays are counted apart, since they repeat while a contact lasts and would fill the list.
struct StayCounter : engine::Component {
  void OnTriggerStay(Collider&) override { ++Stays; }
  int Stays = 0;
};

class Contacts : public PhysicsTest {
 protected:
  // The list outlives a test, so what an earlier one left unread is dropped here.
  Contacts() { heard.clear(); }

  Node* PutArea(const std::string& layer = "Sensor") {
    return Put("area", layer, {0, 0}, R"("Ear": {}, "CircleCollider": {"IsTrigger": true, "Radius": 1})");
  }
  std::vector<std::string> Hear(int frames = 1, float seconds = kFrame) {
    Step(frames, seconds);
    return std::exchange(heard, {});
  }
};

TEST_F(Contacts, EverySwitchGivesAnExitAndAnEnterAfterTheStep) {
  Node* area = PutArea();
  Node* hero = PutWalker("hero", {0.5f, 0});
  EXPECT_THAT(Hear(5), ElementsAre("area enter hero"));

  const std::pair<const char*, std::function<void(bool)>> switches[] = {
      {"the trigger", [&](bool on) { area->Get<Collider>()->SetEnabled(on); }},
      {"its node", [&](bool on) { area->SetActive(on); }},
      {"the body's collider", [&](bool on) { hero->Get<Collider>()->SetEnabled(on); }},
      {"the body's node", [&](bool on) { hero->SetActive(on); }},
      {"the simulation", [&](bool on) { hero->Get<Body>()->SetSimulated(on); }}};
  // Each round ends switched on and with the entry told, which is the state the next one starts
  // from.
  for (const auto& [name, set] : switches) {
    SCOPED_TRACE(name);
    set(false);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Hear(3), ElementsAre("area exit hero"));
    set(true);
    set(false);
    // Off again before the step, so the two were apart before it and after it, and there is
    // nothing to tell.
    EXPECT_THAT(Hear(), IsEmpty());
    set(true);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Hear(3), ElementsAre("area enter hero"));
    set(false);
    set(true);
    EXPECT_THAT(Hear(3), ElementsAre("area exit hero", "area enter hero"));
  }
}

TEST_F(Contacts, NoticesWaitWhileTimeStandsStill) {
  PutArea();
  PutWalker("hero", {0, 0});
  engine::Time::SetScale(0);
  EXPECT_THAT(Hear(3), IsEmpty());
  engine::Time::SetScale(0.3f);
  EXPECT_THAT(Hear(), ElementsAre("area enter hero"));
}

TEST_F(Contacts, TriggersMeetTriggersSleepersAndWhatIsMovedByItsTransform) {
  Node* area = PutArea();
  area->Add<StayCounter>();
  Put("ghost", "Character", {0, 0}, R"("Ear": {}, "BoxCollider": {"IsTrigger": true})");
  EXPECT_THAT(Hear(), ElementsAre("area enter ghost", "ghost enter area"));
  Step(4);
  // Five frames have passed, but the one that told of the entry counts no stay.
  EXPECT_EQ(area->Get<StayCounter>()->Stays, 4);

  Node* sleeper = PutWalker("sleeper", {10, 0});
  sleeper->Get<Body>()->Sleep();
  EXPECT_THAT(Hear(120), IsEmpty());
  area->SetPosition({10, 0, 0});
  EXPECT_THAT(Hear(), ElementsAre("area exit ghost", "ghost exit area", "area enter sleeper"));
  sleeper->SetPosition({20, 0, 0});
  EXPECT_THAT(Hear(), ElementsAre("area exit sleeper"));
}

TEST_F(Contacts, ANoticeGoesToTheNearestNodeThatListensAndToNoOther) {
  // The text leaves the components and the node open: deaf closes them at once, keen adds an Ear
  // first.
  const std::string sensor = R"({"Layer": "Sensor", "Components": {"CircleCollider": {"IsTrigger": true})";
  Put("owner", "Character", {0, 0}, R"("Ear": {}, "Body": {}, "CircleCollider": {"Radius": 0.1})",
      R"("deaf": )" + sensor + R"(}}, "keen": )" + sensor + R"(, "Ear": {}}})");
  EXPECT_THAT(Hear(), IsEmpty()) << "a body's sensors don't meet the body itself";
  // The hero reaches in to 0.6 - 0.25 = 0.35, clear of the owner's own circle of 0.1, so the
  // owner's notice comes from the deaf sensor.
  PutWalker("hero", {0.6f, 0});
  EXPECT_THAT(Hear(), ElementsAre("owner enter hero", "keen enter hero"));
}

TEST_F(Contacts, LayersAndTagsSayWhoMeetsWhom) {
  Node* attack = PutArea("Attack");
  for (const char* layer : {"Wall", "Sensor", "Attack", "Item", "ItemSensor", "Character"})
    Put(layer, layer, {0, 0}, R"("CircleCollider": {})")->Tag = "Monster";
  EXPECT_THAT(Hear(), ElementsAre("area enter Character"));

  attack->Get<Collider>()->OnlyTag = "Player";
  PutWalker("hero", {1, 0})->Tag = "Player";
  EXPECT_THAT(Hear(), ElementsAre("area exit Character", "area enter hero"));
}

TEST_F(Contacts, ACapsuleThatRunsIntoAWallIsToldOnce) {
  Put("wall", "Wall", {2, 0}, R"("Ear": {}, "BoxCollider": {"Size": [1, 9]})");
  Node* hero = Put("hero", "Character", {0, 0}, R"("Ear": {}, "Body": {"Damping": 8}, "CapsuleCollider": {})");
  hero->Get<Body>()->SetVelocity({3, 0});
  EXPECT_THAT(Hear(90), ElementsAre("wall bump hero", "hero bump wall"));
}

TEST_F(Contacts, WhatANoticeSwitchesOffOrDestroysIsNotToldOfAgain) {
  Node* area = PutArea();
  PutWalker("first", {-0.5f, 0});
  Node* second = PutWalker("second", {0.5f, 0});
  // Both walkers overlap the area in the same step, so second is switched off while its own entry
  // is still due.
  area->Get<Ear>()->OnEnter = [&](Collider&) { second->SetActive(false); };
  EXPECT_THAT(Hear(3), ElementsAre("area enter first"));

  area->Get<Ear>()->OnEnter = [&](Collider& other) {
    other.GetNode()->Destroy();
    area->Destroy();
  };
  second->SetActive(true);
  PutWalker("third", {0, 0.7f});
  EXPECT_THAT(Hear(3), ElementsAre("area enter second"));
}

TEST_F(Contacts, AFastShotDoesNotSkipOverItsTarget) {
  PutWalker("bat", {3, 0});
  Node* shot = Put("shot", "Attack", {0.5f, 0},
                   R"("Ear": {}, "Body": {}, "CircleCollider": {"IsTrigger": true, "Radius": 0.1})");
  // At 20 units a second a frame of 0.05 s is one unit, so the shot stands at 2.5 and then 3.5.
  // Both are 0.5 from the bat, beyond the radii's 0.1 + 0.25, so only the way between them meets
  // it.
  shot->Get<Body>()->SetVelocity({20, 0});
  EXPECT_THAT(Hear(6, 0.05f), ElementsAre("shot enter bat", "shot exit bat"));
}

TEST_F(Contacts, ARadiusSetInPlayTakesEffect) {
  Node* area = PutArea();
  PutWalker("hero", {3, 0});
  EXPECT_THAT(Hear(), IsEmpty());
  // 2.8 + 0.25 = 3.05 just reaches the hero at 3, where 1 + 0.25 did not.
  area->Get<engine::CircleCollider>()->SetRadius(2.8f);
  EXPECT_THAT(Hear(), ElementsAre("area enter hero"));
}

}  // namespace
