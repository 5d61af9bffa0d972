/*
 * Turns the command line into options, runs one Monkey and maps each ending to printed text and an
 * exit status. The inner handlers take the expected endings: a request that the parser answers
 * itself, and a broken rule, reported with the seed and frame count that replay it. Other
 * exceptions, also those thrown while the options are being registered, reach the handler of main
 * itself.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/base/Log.h"
#include "tools/monkey/Broken.h"
#include "tools/monkey/Monkey.h"

// What fails, setting up the options as well, is an error line and a status, never an abort.
int main(int argc, char** argv) try {
  monkey::Options options;
  std::string expected;

  CLI::App app{"Runs Feverdelve without a window under random input, and fails at the first rule that the game breaks.",
               "feverdelve-monkey"};
  // Defaults apply only to options added afterwards, so this has to come before the first of them.
  // It makes the help show the values that the fields already hold.
  app.option_defaults()->always_capture_default();
  app.add_option("--seed", options.Game.Seed, "The same seed and frames give the same run")->type_name("S");
  app.add_option("--frames", options.Frames, "How many frames to run, at least")
      ->check(CLI::PositiveNumber)
      ->type_name("N");
  app.add_option("--data-dir", options.Game.DataFolder, "Where saves are kept (default: a new folder for the run)")
      ->type_name("DIR");
  app.add_option("--content-dir", options.Game.ContentFolder, "Where the game's content is")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  app.add_flag("--trace", options.Trace, "Print each prank as it begins, to see what led to a fault");
  app.add_option("--expect", expected, "Fail unless the run ends with this fingerprint")->type_name("HEX");

  try {
    app.parse(argc, argv);
    const monkey::Outcome outcome = monkey::Monkey{options}.Run();
    // Sixteen lower-case digits with leading zeros, so 0xab becomes 00000000000000ab. The expected
    // value is compared as text and has to be written the same way.
    const std::string fingerprint = fmt::format("{:016x}", outcome.Fingerprint);
    fmt::print("seed {}: {} frames in {} visits broke nothing; fingerprint {}\n", options.Game.Seed, outcome.Frames,
               outcome.Visits, fingerprint);
    if (!expected.empty() && expected != fingerprint) {
      engine::Log::Error("the run did not replay: expected fingerprint {}", expected);
      return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& request) {
    // A request for help arrives as a ParseError too; exit prints the fitting text and returns
    // zero for help and another status for a real mistake.
    return app.exit(request);
  } catch (const monkey::Broken& broken) {
    engine::Log::Error("monkey: {}; replay with --seed {} --frames {}", broken.what(), options.Game.Seed,
                       options.Frames);
    return EXIT_FAILURE;
  }
} catch (const std::exception& error) {
  engine::Log::Error(error.what());
  return EXIT_FAILURE;
}
