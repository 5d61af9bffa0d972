/*
 * Turns the command line into Options and runs one playthrough with them. Parsing writes straight
 * into the options' fields, whose initial values serve as the defaults. The system language goes
 * in through the environment, so it has to be set before the Playthrough, and with it the game, is
 * built.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <map>

#include "engine/base/Log.h"
#include "tools/playthrough/Playthrough.h"

// What fails, setting up the options as well, is an error line and a status, never an abort.
int main(int argc, char** argv) try {
  const std::map<std::string, std::string> locales{{"US", "en_US"}, {"KR", "ko_KR"}, {"JP", "ja_JP"}};
  std::string language = "US";
  playthrough::Options options;

  CLI::App app{"Plays Feverdelve without a window, by touch alone and as fast as it can.", "feverdelve-playthrough"};
  // Options take over these defaults when they are added, so this has to come before the first
  // add_option() for the help to show the default values.
  app.option_defaults()->always_capture_default();
  app.add_option("--stages", options.Stages, "How many stages to clear")->check(CLI::Range(1, 1000))->type_name("N");
  app.add_option("--seed", options.Game.Seed, "The same seed gives the same run")->type_name("S");
  app.add_option("--data-dir", options.Game.DataFolder, "Where saves are kept (default: a new record that is not kept)")
      ->type_name("DIR");
  // The check would add its own description to the type name in the help, so it is emptied and DIR
  // stands there alone.
  app.add_option("--content-dir", options.Game.ContentFolder, "Where the game's content is")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  app.add_option("--shots", options.ShotsFolder, "Where to save a picture of each page, popup and fight")
      ->type_name("DIR");
  // The permitted names have to match the keys of the locales map. A name allowed here but not
  // listed there would make at() throw after the parsing.
  app.add_option("--language", language, "The system's language, which a new record follows")
      ->check(CLI::IsMember({"US", "KR", "JP"}));
  app.add_option("--fps", options.Game.FramesPerSecond, "Frames in a second of the virtual clock")
      ->check(CLI::Range(10, 1000))
      ->type_name("N");
  app.add_option("--linger", options.LingerSeconds,
                 "Then stay that many seconds of the virtual clock in the next stage, hunting without going on")
      ->check(CLI::NonNegativeNumber)
      ->type_name("S");
  app.add_option("--census", options.CensusSeconds,
                 "Print what the game holds at each stage's start and every that many seconds (0: never)")
      ->check(CLI::NonNegativeNumber)
      ->type_name("S");
  app.add_flag("--frame-costs", options.ReportFrameCosts,
               "Draw each frame too, and report the dearest frames and loads");
  app.add_flag("--no-level-up", options.Neglect.Levels, "Never raise the hero's level");
  app.add_flag("--no-time-cuts", options.Neglect.LearningCuts, "Never tap the button that cuts the learning time");

  // A request for help arrives as an exception too. It is a Success, so exit() prints the text and
  // returns 0. Real parse errors are not caught here and go on to the handler at the end, which
  // logs them.
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    return app.exit(request);
  }
  // The last argument replaces a LANG that is already set, so the run doesn't depend on the
  // machine's language: KR gives ko_KR anywhere.
  setenv("LANG", locales.at(language).c_str(), 1);
  playthrough::Playthrough{options}.Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  engine::Log::Error(error.what());
  return EXIT_FAILURE;
}
