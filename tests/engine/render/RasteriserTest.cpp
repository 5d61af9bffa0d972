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

// Pictures needed now jump the queue, but never ahead of old atlas pages: those would pile up while a crowd of new
// pictures is being made.
TEST_F(RasteriserTest, FreesWhatItIsHandedBeforeMakingAnyPicture) {
  Rasteriser& rasteriser = Rasteriser::Get();
  rasteriser.Start();
  const auto drawing = std::make_shared<const SvgDocument>(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="15"/></svg>)");
  std::promise<void> release;
  std::promise<void> busy;
  rasteriser.Discard(std::shared_ptr<int>(new int, [&](const int* unused) {
    delete unused;
    busy.set_value();
    release.get_future().wait();
  }));
  busy.get_future().wait();

  std::vector<std::future<Rasteriser::Pictures>> orders;
  std::promise<int> madeBeforeFreeing;
  std::future<int> made = madeBeforeFreeing.get_future();
  rasteriser.Discard(std::shared_ptr<int>(new int, [&](const int* unused) {
    delete unused;
    madeBeforeFreeing.set_value(static_cast<int>(std::ranges::count_if(orders, [](const auto& order) {
      return order.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    })));
  }));
  for (const auto need : {Rasteriser::Need::Later, Rasteriser::Need::Now, Rasteriser::Need::Now})
    orders.push_back(rasteriser.Order(drawing, 2, need));
  release.set_value();
  ASSERT_EQ(made.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(made.get(), 0);
  for (auto& order : orders) EXPECT_FALSE(order.get().empty());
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

  Rasteriser& rasteriser = Rasteriser::Get();
  rasteriser.Start();
  std::promise<void> release;
  rasteriser.Discard(std::shared_ptr<int>(new int, [&](const int* unused) {
    delete unused;
    release.get_future().wait();
  }));
  std::promise<long> readied;
  std::future<long> done = readied.get_future();
  const std::span memory{static_cast<std::byte*>(mapped), kPages * pageSize};
  rasteriser.Populate(memory, [&] { readied.set_value(resident()); });
  const bool ready = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  release.set_value();
  ASSERT_TRUE(ready);
  EXPECT_EQ(done.get(), static_cast<long>(kPages));
  munmap(mapped, kPages * pageSize);
}
