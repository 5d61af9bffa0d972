/*
 * Checks tasks, the coroutines of components: when they run, what ends them and where their errors
 * go. Worker counts in Steps how far its tasks have come, and the tests move time by frames of a
 * 60th of a second.
 */
#include "engine/base/Time.h"
#include "engine/tasks/Task.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Worker : Component {
  int Steps = 0;

  Task Count(float seconds) {
    ++Steps;
    co_await Seconds(seconds);
    ++Steps;
  }
  // Goes on only if the other's task finishes; should that end early, the line after the wait is
  // not reached.
  Task Await(Worker* other) {
    co_await other->Count(0.5f);
    ++Steps;
  }
  Task Throw(bool late) {
    if (late) co_await NextFrame();
    throw std::runtime_error("broken");
  }
  Task Catch(bool late) {
    try {
      co_await Throw(late);
    } catch (const std::runtime_error&) {
      ++Steps;
    }
  }
};

class TaskTest : public EngineTest {
 protected:
  static Worker* Hire() { return Node::Create("Worker")->Add<Worker>(); }
};

TEST_F(TaskTest, RunsAtOnceThenWaitsInScaledTimeEvenWhenItsNodeIsInactive) {
  Worker* worker = Hire();
  worker->Count(1);
  EXPECT_EQ(worker->Steps, 1);
  worker->GetNode()->SetActive(false);
  Time::SetScale(0);
  StepSeconds(2);
  Time::SetScale(0.5f);
  // At half speed one second takes 120 frames. The two seconds at scale 0 counted for nothing.
  Step(119);
  EXPECT_EQ(worker->Steps, 1);
  Step();
  EXPECT_EQ(worker->Steps, 2);
}

TEST_F(TaskTest, AnAwaiterGoesOnInTheSameFrameOrEndsWithWhatItAwaits) {
  Worker *first = Hire(), *second = Hire();
  first->Await(second);
  Step(30);
  EXPECT_EQ(first->Steps, 1);
  first->Await(second);
  // Ends the awaited task halfway. Its awaiter neither goes on nor stays behind, so no task is
  // left.
  second->GetNode()->Destroy();
  Step(60);
  EXPECT_EQ(first->Steps, 1);
  EXPECT_EQ(Tasks::Count(), 0u);
}

TEST_F(TaskTest, NothingOfOneUseActsOnTheNext) {
  Worker* worker = Hire();
  const Lease<Worker> lease = worker;
  Event<> event;
  event.Add({worker, [&] { worker->Steps += 10; }});
  event.Add({Owner::Lasting(worker), [&] { worker->Steps += 100; }});
  worker->Count(0.1f);
  worker->GetNode()->EndUseOfSubtree();
  StepSeconds(1);
  event();
  // 1 from the start of Count and 100 from the lasting listener. The end of use stopped the task
  // before its second step and dropped the plain listener, though the node still exists.
  EXPECT_EQ(worker->Steps, 101);
  EXPECT_FALSE(lease);
}

TEST_F(TaskTest, AnErrorReachesTheAwaiterOrElseTheLog) {
  // Not late, the error is thrown within the call itself, before anyone can await it, and must
  // still reach Catch. Only the task without an awaiter is logged, hence a single error.
  for (const bool late : {false, true}) {
    Worker* worker = Hire();
    worker->Catch(late);
    worker->Throw(late);
    Step();
    EXPECT_EQ(worker->Steps, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
  }
}

TEST_F(TaskTest, ALongFrameIsClampedButRealTimeIsNot) {
  Step(1, 5);
  EXPECT_EQ(Time::Delta(), Time::kLongestFrame);
  EXPECT_EQ(Time::Real(), 5);
  EXPECT_EQ(Time::DeviceClock(), options_.VirtualClock->AddSeconds(5));
}

}  // namespace
}  // namespace engine
