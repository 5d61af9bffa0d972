/*
 * Steps a small node tree through animation graphs that are held in memory, and reads back the
 * state, the pose and the messages. The fixture puts a base graph, a graph that extends it and a
 * sprite in place of content files, then builds a node whose Body child is what the tracks pose. A
 * frame lasts 1/60 s, so the counts given to Step are times in the clips.
 */
#include "engine/animation/Animator.h"
#include "engine/base/Content.h"
#include "engine/base/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Any leads to Die from each state but Die itself, so the trigger can't restart it. Hop runs at
// the rate of the HopSpeed parameter and goes on to Idle, while Die has no Next and holds its end.
constexpr auto kBase = R"({
  "Triggers": ["Hop", "Die"], "Floats": {"Pace": 0, "HopSpeed": 1}, "Default": "Idle",
  "Any": [{"To": "Die", "When": ["Die"], "Except": ["Die"]}],
  "States": {
    "Idle": {"Length": 1, "Loop": true, "Events": [[0.5, "Tick"]],
             "Transitions": [{"To": "Hop", "When": ["Hop"]}, {"To": "Walk", "When": ["Pace > 0.5"]}]},
    "Walk": {"Length": 1, "Loop": true},
    "Hop": {"Length": 1, "Speed": "HopSpeed", "Next": "Idle",
            "Tracks": {"Body:Position": [[0, [0, 0]], [1, [0, 4], "Linear"]], "Body:Scale": [[0, 3]]}},
    "Die": {"Length": 0.5, "Events": [[0.5, "Vanish"]], "Tracks": {"Body:Active": [[0, true], [0.25, false]]}}}})";

// Names only what it adds to Hop. The first test sees the base's position track and this rotation
// at once, so tracks are merged, not replaced.
constexpr auto kGraph = R"({"Extends": "Animators/Base",
  "States": {"Hop": {"Tracks": {"Body#lid:Rotation": [[0, 30]], "Body#wing:Rotation": [[0, 9]], "Body:Alpha": [[0, 0.5]]}}}})";

struct Listener : Component {
  void OnMessage(std::string_view message) override {
    Heard.emplace_back(message);
    // Destroys the node, and this listener with it, while the message is still being delivered.
    if (message == "Vanish" && Vanishes) GetNode()->Destroy();
  }
  std::vector<std::string> Heard;
  bool Vanishes = false;
};

class AnimatorTest : public EngineTest {
 protected:
  void SetUp() override {
    // The content has to be in place before Make, which loads the graph and the sprite.
    Content::Override("Animators/Base.json", kBase);
    Content::Override("Animators/Box.json", kGraph);
    Content::Override("Art/Box.svg", R"(<svg width="8" height="8" viewBox="0 0 8 8">
      <path id="lid" data-pivot="0 0" d="M0 0h8v8z"/></svg>)");
    node_ = Make(R"({"Components": {"Animator": {"Graph": "Animators/Box"}}, "Children": {"Body": {
      "Position": [1, 1], "Scale": 2, "Components": {"SpriteRenderer": {"Sprite": "Art/Box"}}}}})");
    ASSERT_TRUE(node_);
    animator_ = node_->Get<Animator>();
    body_ = node_->Find("Body");
  }

  Handle<Node> node_;
  Animator* animator_ = nullptr;
  Node* body_ = nullptr;
};

TEST_F(AnimatorTest, ATriggeredStatePosesOnTopOfTheRestPoseAndLeavesItBehind) {
  auto* figure = body_->Get<SpriteRenderer>();
  animator_->SetFloat("HopSpeed", 2);
  animator_->SetTrigger("Hop");
  // 15 frames are 0.25 s, which at HopSpeed 2 is half of the clip. The position track is then at 2
  // and adds to the rest height of 1, giving 3; the scale track multiplies, 3 times 2 giving 6.
  Step(15);
  EXPECT_EQ(animator_->CurrentState(), "Hop");
  EXPECT_NEAR(animator_->NormalizedTime(), 0.5f, 0.01f);
  EXPECT_NEAR(body_->LocalPosition().y, 3, 0.01f);
  EXPECT_EQ(body_->LocalScale().x, 6);
  EXPECT_EQ(figure->Color.A, 0.5f);
  EXPECT_EQ(figure->Pose(0).Rotation, 30);

  // The hop ends 0.5 s after it began, well within these frames, and each posed value must be back
  // at rest.
  Step(30);
  EXPECT_EQ(animator_->CurrentState(), "Idle");
  EXPECT_EQ(body_->LocalPosition(), Vec3(1, 1, 0));
  EXPECT_EQ(body_->LocalScale().x, 2);
  EXPECT_EQ(figure->Color.A, 1);
  EXPECT_EQ(figure->Pose(0).Rotation, 0);
}

TEST_F(AnimatorTest, TriggersWaitToBeTakenAndActivationStartsOver) {
  animator_->SetTrigger("Hop");
  // Idle lists Hop before Walk, so a trigger that survived the reset would show as Hop below.
  animator_->ResetTrigger("Hop");
  animator_->SetFloat("Pace", 1);
  Step();
  EXPECT_EQ(animator_->CurrentState(), "Walk");
  animator_->Rebind();
  animator_->SetTrigger("Die");
  animator_->SetTrigger("Hop");
  Step(60);
  EXPECT_EQ(animator_->CurrentState(), "Die");
  EXPECT_GE(animator_->NormalizedTime(), 1);
  EXPECT_FALSE(body_->IsActive());

  node_->SetActive(false);
  node_->SetActive(true);
  // Checked before any step: switching the node on must undo the pose by itself.
  EXPECT_TRUE(body_->IsActive());
  Step();
  // Pace was set to 1 above, which would lead from Idle to Walk, so Idle shows that it is back at
  // its default.
  EXPECT_EQ(animator_->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, EventsComeOnceALoopOnItsOwnClockAndMayDestroyTheNode) {
  auto* listener = node_->Add<Listener>();
  Time::SetScale(0);
  Step(60);
  EXPECT_THAT(listener->Heard, testing::IsEmpty());
  animator_->Unscaled = true;
  // 100 frames are 1.67 s of a one-second loop with its event at 0.5, so it comes at 0.5 and 1.5.
  Step(100);
  EXPECT_THAT(listener->Heard, testing::ElementsAre("Tick", "Tick"));

  listener->Vanishes = true;
  animator_->SetTrigger("Die");
  // 40 frames are 0.67 s, past the event at the end of Die.
  Step(40);
  EXPECT_FALSE(node_);
}

TEST_F(AnimatorTest, AFaultyGraphGivesOneErrorWithFileAndPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {R"("States": {"Hop": {"Next": "Fly"}})", "no state \"Fly\""},
      {R"("States": {"Hop": {"Lenght": 1}})", "Lenght"},
      {R"("Any": [{"To": "Die", "When": ["Pace >= 1"]}])", "When"},
      {R"("Any": [{"To": "Die", "When": ["!Open"]}])", "no parameter \"Open\""},
      {R"("States": {"Hop": {"Tracks": {"Body:Size": [[0, 1]]}}})", "Body:Size"},
      {R"("States": {"Hop": {"Tracks": {"Body:Scale": [[1, 1], [0, 1]]}}})", "order"},
      {R"("States": {"Hop": {"Tracks": {"Body:Scale": [[0, 1, "Wobble"]]}}})", "Wobble"},
      {R"("Extends": "Animators/Bad")", "extends itself"},
  };
  for (const auto& [fault, expected] : cases) {
    // The fault goes in behind a valid Extends. The last case repeats that key, and its expected
    // error shows that the later one counts.
    Content::Override("Animators/Bad.json", R"({"Extends": "Animators/Base", )" + fault + "}");
    EXPECT_FALSE(Make(R"({"Components": {"Animator": {"Graph": "Animators/Bad"}}})"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Animators/Bad.json"),
                                                                  testing::HasSubstr(expected))));
  }
}

TEST_F(AnimatorTest, ATrackOfAMissingNodeIsReported) {
  // This node has no Body child. The graph has several tracks for it and five frames go by, yet
  // one error is expected.
  Make(R"({"Components": {"Animator": {"Graph": "Animators/Base"}}})");
  Step(5);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Animators/Base.json")));
}

}  // namespace
}  // namespace engine
