// One iteration is one frame of the game. docs/performance.md says how to read the figures.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "Allocations.h"
#include "Crowd.h"
#include "engine/base/Log.h"

namespace {

using bench::Crowd;

// The library calls a case several times to choose its number of iterations. They all carry on with one crowd.
std::optional<Crowd> crowd;
bool failed = false;

void Measure(benchmark::State& state, Crowd::Size size) {
  if (!crowd || crowd->Wanted() != size) crowd.emplace(size);

  double monsters = 0, projectiles = 0, pickups = 0, hits = 0, drawCalls = 0, triangles = 0, allocations = 0;
  for (auto _ : state) {
    const int64_t before = bench::Allocations();
    const Crowd::Tally& frame = crowd->Frame();
    allocations += static_cast<double>(bench::Allocations() - before);
    monsters += frame.Live.Monsters;
    projectiles += frame.Live.Projectiles;
    pickups += frame.Live.Pickups;
    hits += frame.Hits;
    drawCalls += frame.DrawCalls;
    triangles += frame.Triangles;
  }

  const auto report = [&](const char* name, double sum) {
    state.counters[name] = {sum, benchmark::Counter::kAvgIterations};
  };
  report("monsters", monsters);
  report("projectiles", projectiles);
  report("pickups", pickups);
  report("hits", hits);
  report("draw_calls", drawCalls);
  report("triangles", triangles);
  report("allocations", allocations);
  if (crowd->Errors() == 0) return;
  failed = true;
  state.SkipWithError("the game logged errors");
}

void FullCrowd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Measure(state, {count, 2 * count, count});
}

// No shots and no coins are added, which shows what a frame allocates when nothing has to be made.
void MonstersOnly(benchmark::State& state) { Measure(state, {.Monsters = static_cast<int>(state.range(0))}); }

BENCHMARK(FullCrowd)->Name("Crowd")->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(MonstersOnly)->Name("Chase")->Arg(100)->Unit(benchmark::kMillisecond);

// The file that --benchmark_out names, which a failed run must not leave behind to pass for its figures.
std::optional<std::filesystem::path> OutputFile(int argc, char** argv) {
  constexpr std::string_view kOption = "--benchmark_out=";
  for (const std::string_view argument : std::span(argv, argc))
    if (argument.starts_with(kOption)) return argument.substr(kOption.size());
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  const auto output = OutputFile(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  try {
    benchmark::RunSpecifiedBenchmarks();
  } catch (const std::exception& error) {
    failed = true;
    engine::Log::Error(error.what());
  }
  crowd.reset();
  if (!failed) return EXIT_SUCCESS;
  std::error_code ignored;
  if (output) std::filesystem::remove(*output, ignored);
  return EXIT_FAILURE;
}
