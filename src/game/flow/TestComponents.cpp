// Two components for trying things out in a developer's scene. Nothing in the game's own flow carries them.

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Tween.h"
#include "world/hero/APlayer.h"

namespace test {

// Sends out a copy of a node at each press of the space key.
class Test : public engine::Component {
 public:
  engine::Handle<engine::Node> Prefeb;  // The node to copy.

  void Describe(engine::Fields& f) override { f("Prefeb", Prefeb); }

  void OnCreate() override { Prefeb->SetActive(false); }

  void OnFrame() override {
    if (!engine::Input::WentDown(engine::Key::Space)) return;
    engine::Node* clone = Prefeb->Clone();
    clone->SetActive(true);
    clone->Send("Test");
  }
};

// On the message "Test" its child "Model" shakes and rises, and then the whole node flies to the hero and is gone.
// It writes to the error log, the one that is shown without asking.
class TestObj : public engine::Component {
 public:
  float moveSec = 3;         // How long the flight takes.
  bool CanMove = false;      // Whether it is flying.
  engine::Vec3 startPos{0};  // Where the flight starts, in the world.

  void Describe(engine::Fields& f) override {
    f("moveSec", moveSec);
    f("CanMove", CanMove);
    f("startPos", startPos);
  }

  void OnMessage(std::string_view message) override {
    if (message != "Test") return;
    engine::Log::Error("Call");
    Ready();
  }

  void OnFrame() override {
    if (!CanMove || !player) return;
    GetNode()->SetPosition(engine::Slerp(startPos, player->Position(), t));
    t += moveSec > 0 ? engine::Time::Delta() / moveSec : 1;
    if (t > 1) GetNode()->Destroy();
    engine::Log::Error("{}", t);
  }

 private:
  void Ready() {
    const auto* hero = engine::Scene::Find<actor::APlayer>();
    player = hero ? hero->GetNode() : nullptr;
    model = GetNode()->Find("Model");
    engine::Sequence(this)
        .Append(engine::tween::Shake(model, 1, {.Vibrato = 100}))
        .Append(engine::tween::LocalMoveY(model, model->Position().y + 1, 1))
        .OnComplete([this] { Move(); });
  }

  void Move() {
    CanMove = true;
    t = 0;
    engine::Sequence(this).Append(engine::tween::LocalJump(model, {0, 0.5f, 0}, 1, 1, moveSec));
  }

  engine::Handle<engine::Node> player;
  engine::Handle<engine::Node> model;
  float t = 0;
};

namespace {

const engine::Registered<Test> registeredTest{"Test"};
const engine::Registered<TestObj> registeredTestObj{"TestObj"};

}  // namespace
}  // namespace test
