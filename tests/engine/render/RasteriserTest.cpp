#include <chrono>

#include "engine/render/Rasteriser.h"
#include "support/EngineTest.h"

using namespace engine;

using RasteriserTest = EngineTest;

// An emptied atlas hands its pages over, so that the frame that emptied it does not pay for freeing them.
TEST_F(RasteriserTest, FreesWhatItIsHandedOnItsOwnThreadOrAtOnceWithoutOne) {
  for (const bool started : {false, true}) {
    if (started) Rasteriser::Get().Start();
    std::promise<std::thread::id> freedOn;
    std::future<std::thread::id> freed = freedOn.get_future();
    Rasteriser::Get().Discard(std::shared_ptr<int>(
        new int, [&](const int* unused) { delete unused, freedOn.set_value(std::this_thread::get_id()); }));
    ASSERT_EQ(freed.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(freed.get() == std::this_thread::get_id(), !started);
  }
}
