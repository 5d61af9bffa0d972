#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <span>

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

// Old atlas pages would pile up while a crowd of new pictures is being made, if they waited for them.
TEST_F(RasteriserTest, FreesWhatItIsHandedWhileAPictureIsBeingMade) {
  std::promise<void> release = KeepRasteriserBusy();
  std::promise<void> freedNow;
  std::future<void> freed = freedNow.get_future();
  Rasteriser::Get().Discard(std::shared_ptr<int>(new int, [&](const int* unused) {
    delete unused;
    freedNow.set_value();
  }));
  EXPECT_EQ(freed.wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

// The atlas has the rows it is about to fill made ready, and a large drawing being made must not hold that up: the
// game's thread would take the page faults after all.
TEST_F(RasteriserTest, MakesMemoryReadyOnAThreadThatDrawingsDoNotHoldUp) {
  const auto pageSize = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  constexpr std::size_t kPages = 64;
  void* mapped = mmap(nullptr, kPages * pageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  const auto resident = [&] {
    std::vector<unsigned char> pages(kPages);
    mincore(mapped, kPages * pageSize, pages.data());
    return std::ranges::count_if(pages, [](unsigned char page) { return page & 1; });
  };
  ASSERT_EQ(resident(), 0);

  std::promise<void> release = KeepRasteriserBusy();
  std::promise<long> readied;
  std::future<long> done = readied.get_future();
  const std::span memory{static_cast<std::byte*>(mapped), kPages * pageSize};
  Rasteriser::Get().Populate(memory, [&] { readied.set_value(resident()); });
  ASSERT_EQ(done.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(done.get(), static_cast<long>(kPages));
  munmap(mapped, kPages * pageSize);
}
