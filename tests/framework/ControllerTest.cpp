/*
 * Checks the life of controllers, their doings and pooled actors, and the limits of the integer
 * helpers. Doings write letters into their controller's diary, so the text after a frame shows
 * which ran and in what order. The pool tests hand objects back, ask for new ones and compare
 * pointers to see what is used again. The last test needs no application and runs without the
 * fixture.
 */
#include "framework/ActorObject.h"
#include "framework/DoingObjectEx.h"
#include "framework/FrameworkTest.h"
#include "framework/GameRoot.h"
#include "framework/Math.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct CPlain : ControllerObject {
  std::string Diary;
};

struct APlain : ActorObject {};
const engine::Registered<APlain> registered{"APlain"};

struct ACounted : ActorObject {
  int Restores = 0;
  void Restore() override {
    // The base class still has to do its own restoring; the count only comes on top.
    ActorObject::Restore();
    ++Restores;
  }
};
const engine::Registered<ACounted> registeredCounted{"ACounted"};

template <char Letter>
struct DWrite : DoingObjectEx {
  void OnDoing(float) override {
    GetController<CPlain>()->Diary += Letter;
    // B ends itself and queues D from within its own update, so the queue grows while it is being
    // walked.
    if constexpr (Letter == 'B') FinishAndDoing<DWrite<'D'>>();
  }
};

TEST_F(FrameworkTest, DoingsKeepTheirOrderThroughSwitchesPausesAndAGrowingQueue) {
  auto* controller = Factory()->Alloc<CPlain>();
  controller->Play();
  auto* a = controller->Doing<DWrite<'A'>>();
  auto* b = controller->Doing<DWrite<'B'>>();
  controller->Doing<DWrite<'C'>>();
  // The comma steps the frame first, then hands over the diary and leaves it empty.
  const auto pass = [&] { return Step(), std::exchange(controller->Diary, ""); };

  // D is queued during this pass but first writes in the next one, and B can still be found until
  // then.
  EXPECT_EQ(pass(), "ABC");
  EXPECT_EQ(controller->GetDoing<DWrite<'B'>>(), b);
  a->Pause(true);
  controller->Doing<DWrite<'E'>>();
  // D was queued before E and so runs ahead of it. The paused A is skipped but keeps its place, as
  // the next pass shows.
  EXPECT_EQ(pass(), "CDE");
  EXPECT_FALSE(b->IsAlloc);
  a->Pause(false);
  EXPECT_EQ(pass(), "ACDE");
}

TEST_F(FrameworkTest, ReturningAControllerStopsItUnbindsItAndNeverPoolsItTwice) {
  engine::Content::Override("Thing.json", R"({"Components": {"APlain": {}}})");
  auto* actor = AssetFactory()->Alloc<APlain>("Thing");
  auto *first = Factory()->Alloc<CPlain>(), *second = Factory()->Alloc<CPlain>();
  first->Bind(actor);
  first->Play();
  const engine::Lease<IDoing> doing = first->Doing<DWrite<'A'>>();
  first->SetVelocity({3, 4, 0});
  // The direction is 3 and 4 over the length 5, hence 0.6 and 0.8. A zero velocity has no
  // direction and leaves the last one as it was.
  first->SetVelocity({});
  EXPECT_EQ(first->LookAt, engine::Vec3(0.6f, 0.8f, 0));

  first->RestoreSelf();
  first->RestoreSelf();
  second->RestoreSelf();
  Step();
  EXPECT_EQ(first->Diary, "");
  EXPECT_FALSE(doing);
  EXPECT_FALSE(actor->Controller);
  // The pool gives out first what came back last. The third request must yield another controller,
  // as first went in once although it was returned twice.
  EXPECT_EQ(Factory()->Alloc<CPlain>(), second);
  EXPECT_EQ(Factory()->Alloc<CPlain>(), first);
  EXPECT_NE(Factory()->Alloc<CPlain>(), first);

  actor->RestoreSelf();
  actor->RestoreSelf();
  EXPECT_FALSE(actor->GetNode()->IsActive());
  EXPECT_EQ(AssetFactory()->Alloc<APlain>("Thing"), actor);
  EXPECT_NE(AssetFactory()->Alloc<APlain>("Thing"), actor);
}

TEST_F(FrameworkTest, EmptyingTheTemplatePoolsRestoresWhatWaitsInThemAndDestroysNothing) {
  engine::Content::Override("Counted.json", R"({"Components": {"ACounted": {}}})");
  auto* pooled = AssetFactory()->Alloc<ACounted>("Counted");
  auto* out = AssetFactory()->Alloc<ACounted>("Counted");
  pooled->RestoreSelf();
  // The handle turns empty if the actor is destroyed, which the raw pointer can't show. The step
  // below gives a delayed destruction time to happen.
  const engine::Handle<ACounted> kept = pooled;

  AssetFactory()->Clear();
  // One restore comes from RestoreSelf and one from Clear; the clone that is still out gets none.
  EXPECT_EQ(pooled->Restores, 2);
  EXPECT_EQ(out->Restores, 0);
  EXPECT_TRUE(out->GetNode()->IsActive());
  Step();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->GetNode()->IsActive());
  // The pool is forgotten: a new request clones afresh, and the clone still out goes back into a new pool.
  auto* fresh = AssetFactory()->Alloc<ACounted>("Counted");
  EXPECT_TRUE(fresh != pooled && fresh != out);
  out->RestoreSelf();
  EXPECT_EQ(AssetFactory()->Alloc<ACounted>("Counted"), out);
}

TEST_F(FrameworkTest, ATemplateThatCannotBeHadIsReportedAndTriedAgain) {
  engine::Content::Override("Empty.json", "{}");
  // No path, no such file, and a file without an actor in it: each failure has its own message, in
  // this order.
  for (const char* path : {"", "Later", "Empty"}) EXPECT_EQ(AssetFactory()->Alloc<IActor>(path), nullptr);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("LoadPrefab Failed Path Null", "LoadPrefab Load Failed path: Later type: core.IActor",
                          StartsWith("LoadPrefab Instantiate Failed path: Empty")));
  // The failure above must not be remembered: once the file is there, the same path works.
  engine::Content::Override("Later.json", R"({"Components": {"APlain": {}}})");
  EXPECT_NE(AssetFactory()->Alloc<IActor>("Later"), nullptr);
}

TEST(MathTest, NothingOverflowsOrDividesByZero) {
  EXPECT_EQ(Math::Add(INT32_MAX, 1), INT32_MAX);
  // The exact result, about 3.2 billion, is held to the largest int.
  EXPECT_EQ(Math::MulDiv(INT32_MAX, 1500, 1000), INT32_MAX);
  EXPECT_EQ(Math::MulDiv(5, 5, 0), 0);
  EXPECT_EQ(Math::ToInt(std::nan("")), 0);
  EXPECT_EQ(Math::ToInt(-INFINITY), INT32_MIN);
}

}  // namespace
}  // namespace core
