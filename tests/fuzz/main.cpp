#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/time.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "framework/Logger.h"
#include "fuzz/Mutator.h"
#include "fuzz/Target.h"
#include "tools/Build.h"
#include "tools/preview/PreviewApp.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSecondsForOneInput = 20;
constexpr int kInputsPerRun = 500;  // The engine keeps each template for its run.
constexpr size_t kMostKept = 4000;

struct Options {
  std::vector<std::string> Targets{"preferences", "record", "table", "template", "map"};
  long Inputs = 1000;
  double Seconds = 0;
  uint64_t Seed = 1;
  std::string Keep = ".";
  bool ShowOutcomes = false;
};

// The input under way and where it goes when the reader dies on it. A handler of a dying process can only write.
std::string current;
std::string keepFile;

void KeepCurrent() {
  const int file = ::open(keepFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (file < 0) return;
  [[maybe_unused]] const ssize_t written = ::write(file, current.data(), current.size());
  ::close(file);
  [[maybe_unused]] const ssize_t told = ::write(2, "The input is kept\n", 18);
}

void OnHang(int) {
  [[maybe_unused]] const ssize_t told = ::write(2, "A reader hangs\n", 15);
  KeepCurrent();
  ::_exit(3);
}

// The sanitizers catch these signals themselves, and call back before the end.
#ifdef __SANITIZE_ADDRESS__
void WatchForDeath() { __sanitizer_set_death_callback(KeepCurrent); }
#else
void OnCrash(int signal) {
  KeepCurrent();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void WatchForDeath() {
  for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(signal, OnCrash);
}
#endif

void Arm(int seconds) {
  const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_usec = 0}};
  ::setitimer(ITIMER_REAL, &timer, nullptr);
}

// Mutates the inputs that gave a new outcome, starting from the seeds. Returns how many faults there were.
int Fuzz(const std::string& name, const Options& options, std::vector<std::string>& logged) {
  std::optional<engine::Engine> run;
  const auto restart = [&] {
    run.reset();
    run.emplace(engine::EngineOptions{.ContentFolder = build::ContentFolder(), .Seed = options.Seed});
    StartPreviewApp(*run, "");
  };
  restart();
  std::unique_ptr<fuzz::Target> target = fuzz::MakeTarget(name);
  if (!target) throw CLI::ValidationError("--targets", "there is no reader called " + name);
  std::vector<fuzz::Input> corpus = target->Seeds();
  const size_t seeds = corpus.size();
  std::set<std::string> outcomes;
  fuzz::Mutator mutator{options.Seed};
  keepFile = (std::filesystem::path(options.Keep) / ("fuzz-" + name + "-input")).string();

  const auto start = Clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  long inputs = 0;
  int faults = 0;
  for (; options.Seconds > 0 ? elapsed() < options.Seconds : inputs < options.Inputs; ++inputs) {
    if (inputs > 0 && inputs % kInputsPerRun == 0) restart();
    // The seeds themselves go first.
    fuzz::Input input = corpus[static_cast<size_t>(inputs) < seeds ? inputs : mutator.Below(corpus.size())];
    if (static_cast<size_t>(inputs) >= seeds) {
      input.Text = mutator.Mutate(input.Text, corpus[mutator.Below(corpus.size())].Text);
    }
    current = input.Text;
    logged.clear();
    Arm(kSecondsForOneInput);
    std::string outcome;
    try {
      outcome = target->Read(input);
    } catch (const fuzz::Fault& fault) {
      ++faults;
      fmt::print(stderr, "fault in {}: {}\n", name, fault.what());
      keepFile += "-" + std::to_string(faults);
      KeepCurrent();
      continue;
    }
    Arm(0);
    if (!logged.empty()) outcome += ": " + fuzz::Gist(logged.front());
    if (outcomes.insert(outcome).second && corpus.size() < kMostKept) corpus.push_back(std::move(input));
  }
  fmt::print("{}: {} inputs in {:.1f} s, {} kinds of outcome, {} faults\n", name, inputs, elapsed(), outcomes.size(),
             faults);
  if (options.ShowOutcomes) fmt::print("  {}\n", fmt::join(outcomes, "\n  "));
  std::fflush(stdout);  // A long run is watched as it goes.
  return faults;
}

}  // namespace

// What fails, setting up the options as well, is an error line and a status, never an abort.
int main(int argc, char** argv) try {
  Options options;
  CLI::App app{
      "Feeds changed inputs to the readers of saves and content: they may refuse one, but never crash or hang.",
      "feverdelve-fuzz"};
  app.option_defaults()->always_capture_default();
  app.add_option("--targets", options.Targets, "The readers to feed")->delimiter(',');
  app.add_option("--inputs", options.Inputs, "How many inputs each reader gets")->type_name("N");
  app.add_option("--seconds", options.Seconds, "How long each reader is fed, in place of a number of inputs");
  app.add_option("--seed", options.Seed, "The same seed gives the same inputs")->type_name("S");
  app.add_flag("--outcomes", options.ShowOutcomes, "List the kinds of outcome");
  app.add_option("--keep", options.Keep, "Where an input that a reader fails on is kept")->type_name("DIR");

  std::vector<std::string> logged;
  // The game's own log is joined to the engine's by its root, which is not here.
  core::Logger::onError = [](std::string_view text) { engine::Log::Error(text); };
  engine::Log::SetListener([&](engine::Log::Level level, std::string_view text) {
    if (level == engine::Log::Level::Error) logged.emplace_back(text);
  });
  try {
    app.parse(argc, argv);
    WatchForDeath();
    std::signal(SIGALRM, OnHang);
    int faults = 0;
    for (const std::string& name : options.Targets) faults += Fuzz(name, options, logged);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const CLI::Error& error) {
    return app.exit(error);
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return EXIT_FAILURE;
}
