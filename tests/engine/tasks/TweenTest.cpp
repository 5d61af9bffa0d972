/*
 * Checks easing curves, then sequences of motions against positions worked out by hand. Slide is
 * linear, so x shows directly how far a motion has come, and 60 steps make one second. A sequence
 * belongs to the node it is made with, which need not be the node it moves; several tests depend
 * on that difference.
 */
#include "engine/base/Time.h"
#include "engine/tasks/Tween.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  Motion Slide(float x, float seconds) { return tween::LocalMoveX(node_, x, seconds).With(Ease::Linear); }
  float X() const { return node_->LocalPosition().x; }

  Node* node_ = Node::Create("Mover");
  int calls_ = 0;
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutALeap) {
  for (const EnumEntry& entry : EnumNames(Ease::Linear)) {
    SCOPED_TRACE(entry.Name);
    const auto ease = static_cast<Ease>(entry.Value);
    EXPECT_EQ(Evaluate(ease, 0), 0);
    EXPECT_EQ(Evaluate(ease, 1), 1);
    // No thousandth of the way may change the value by more than 0.05, which finds a jump at a
    // seam between two pieces of a curve.
    for (float t = 0; t < 1; t += 0.001f) ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << t;
  }
  // An ease left empty behaves like OutQuad: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_FLOAT_EQ(Evaluate({}, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
}

TEST(EaseTest, AFlashSwingsAndCanDieAway) {
  const Easing thereAndBack(Ease::OutFlash, 2);
  // Two swings: up by half-time and back at the end, so unlike the other eases it finishes at 0.
  EXPECT_FLOAT_EQ(Evaluate(thereAndBack, 0.5f), 1);
  EXPECT_FLOAT_EQ(Evaluate(thereAndBack, 0.75f), 0.75f);
  EXPECT_FLOAT_EQ(Evaluate(thereAndBack, 1), 0);
  // At 0.8 the fourth of five swings has just ended, back at 0. With 1 as the last argument the
  // swings narrow, and the same moment gives 0.8.
  EXPECT_NEAR(Evaluate({Ease::InOutFlash, 5, 0}, 0.8f), 0, 1e-4);
  EXPECT_NEAR(Evaluate({Ease::InOutFlash, 5, 1}, 0.8f), 0.8f, 1e-4);
}

TEST_F(TweenTest, StepsFollowEachOtherAndReadTheirStartWhenTheyBegin) {
  const Tween tween = Sequence(node_)
                          .Delay(0.5f)
                          .Append(Slide(2, 1))
                          .Join(tween::ScaleY(node_, 3, 0.5f))
                          .AppendCallback([this] {
                            node_->SetLocalPosition({10, 0, 0});
                          })
                          .AppendInterval(0.5f)
                          .Append(Slide(20, 1))
                          .OnComplete([this] { ++calls_; });
  Step(60);
  // After one second, half of it delay, the slide from 0 to 2 is halfway, while the joined scaling
  // has already finished.
  EXPECT_NEAR(X(), 1, 0.01f);
  EXPECT_NEAR(node_->LocalScale().y, 3, 0.01f);
  Step(90);
  // At 2.5 seconds the last slide is halfway from 10 to 20. Had it read its start when the
  // sequence was built, it would be going from 0 and stand at 10.
  EXPECT_NEAR(X(), 15, 0.01f);
  Step(30);
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(calls_, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRepeatWithoutTheDelayAndTheWholeCanBeEased) {
  Sequence(node_).Delay(1).Loops(2).With(Ease::InQuad).Append(Slide(4, 1)).OnComplete([this] { ++calls_; });
  Step(150);
  // 2.5 seconds less the single delay are 1.5, the middle of the second round. The ease applies to
  // each round: 0.5 squared is 0.25, and a quarter of 4 is 1.
  EXPECT_NEAR(X(), 1, 0.01f);
  EXPECT_EQ(calls_, 0);
  Step(30);
  EXPECT_EQ(calls_, 1);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
  Time::SetScale(0);
  // Even a motion of no length waits for scaled time to move.
  Sequence(node_).Append(Slide(1, 0));
  Sequence(node_).Unscaled().Append(tween::Rotate(node_, 360, 0.5f));
  const Tween paused = Sequence(node_).Unscaled().OnComplete([this] { ++calls_; });
  paused.Pause();
  Step(30);
  EXPECT_EQ(X(), 0);
  // A full turn stays 360 and is not wrapped to 0.
  EXPECT_EQ(node_->LocalRotation(), 360);
  EXPECT_EQ(calls_, 0);
  // The sequence is empty but did not finish while paused. Complete ends it at once, without a
  // further step.
  paused.Complete();
  EXPECT_EQ(calls_, 1);
}

TEST_F(TweenTest, PunchShakeAndJumpReachTheirSizeAndComeToRest) {
  Node* shaken = Node::Create("Shaken");
  Sequence(node_)
      .Append(tween::PunchScale(node_, Vec3(0.5f), 0.1f))
      .Join(tween::LocalJump(node_, {4, 0, 0}, 2, 1, 1))
      .Join(tween::Shake(shaken, 1, {.Strength = 3, .FadeOut = false}));
  Step(3);
  // Halfway through its 0.1 seconds the punch is at its full size.
  EXPECT_NEAR(node_->LocalScale().x, 1.5f, 0.01f);
  Step(27);
  // The jump is at its top: half of the 4 across and all of the 2 up. Without fading, the shake
  // keeps its full distance of 3.
  EXPECT_NEAR(Distance(node_->LocalPosition(), {2, 2, 0}), 0, 0.01f);
  EXPECT_NEAR(Length(shaken->LocalPosition()), 3, 0.01f);
  Step(30);
  // Compared exactly, so no remainder of a swing may stay behind.
  EXPECT_EQ(node_->LocalScale(), Vec3(1));
  EXPECT_EQ(node_->LocalPosition(), Vec3(4, 0, 0));
  EXPECT_EQ(shaken->LocalPosition(), Vec3(0));
}

TEST_F(TweenTest, ItEndsWithItsOwnersUseButOutlivesItsTarget) {
  Node* pooled = Node::Create("Pooled");
  Node* doomed = Node::Create("Doomed");
  Sequence(pooled).Append(Slide(1, 0.5f)).OnComplete([this] { calls_ += 10; });
  Sequence(node_).Append(tween::Move(doomed, Vec3(1), 0.5f)).OnComplete([this] { ++calls_; });
  Step(15);
  // After a quarter of a second, each sequence loses a node: one its owner, the other its target.
  // The first stops where it is, without its OnComplete; the second runs to its end, even with its
  // owner inactive.
  pooled->EndUse();
  doomed->Destroy();
  node_->SetActive(false);
  Step(30);
  EXPECT_NEAR(X(), 0.5f, 0.01f);
  EXPECT_EQ(calls_, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndStartAnythingAndOldNamesStayDead) {
  const Tween first = Sequence(node_)
                          .AppendCallback([this] {
                            // Kills the running sequence as well, from inside its own callback,
                            // and the one after it. Neither slide may then run, so x stays 0,
                            // while the hundred new ones must survive and finish.
                            Tweens::KillAll();
                            for (int i = 0; i < 100; ++i) Sequence(node_).OnComplete([this] { ++calls_; });
                          })
                          .Append(Slide(1, 0));
  Sequence(node_).Append(Slide(2, 0));
  Step(2);
  EXPECT_EQ(calls_, 100);
  EXPECT_EQ(X(), 0);

  // As many as were ever alive, 2 and 100, so that any reused place is taken again. The old name
  // must not kill whichever sequence now has it.
  for (int i = 0; i < 102; ++i) Sequence(node_).AppendInterval(1);
  first.Kill();
  EXPECT_EQ(Tweens::Count(), 102u);
}

}  // namespace
}  // namespace engine
