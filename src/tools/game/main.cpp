/*
 * Starts the game from the command line: the options are parsed over their defaults, then Play
 * brings up the engine, the window, audio and the first scene and stays in the run loop until it
 * ends. Errors thrown on the way reach the handler around main and become a failure status.
 */
#include <CLI/CLI.hpp>
#include <cstdio>
#include <random>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scene.h"
#include "tools/Build.h"

namespace {

struct Options {
  // The seed is drawn afresh for each run, as no option here sets it.
  engine::EngineOptions Engine{.ContentFolder = build::ContentFolder(), .Seed = std::random_device{}()};
  std::string Scene = "Title";
  int Width = 0;
  int Height = 0;
};

// The trailing %c catches leftovers: "540x960" fills two fields and passes, "540x960p" fills three
// and "540x" one, and both are refused. A sixth digit in the height also lands in it. Each side
// must be 16 to 16384, ends included.
void ReadSize(const std::string& text, Options& options) {
  const auto fits = [](int side) { return side >= 16 && side <= 16384; };
  char rest = 0;
  // A width of five digits keeps each number far from overflowing, so sscanf has no error to hide.
  // NOLINTNEXTLINE(cert-err34-c)
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &options.Width, &options.Height, &rest) != 2 || !fits(options.Width) ||
      !fits(options.Height)) {
    throw CLI::ValidationError("--size", "give a width and a height in pixels, such as 540x960");
  }
}

int Play(Options options) {
  // A folder given by option wins; still empty after this means that the device named none either.
  if (options.Engine.DataFolder.empty()) options.Engine.DataFolder = engine::Device::UserDataFolder("Feverdelve");
  if (options.Engine.DataFolder.empty()) {
    engine::Log::Error("There is no per-user folder to save in; name one with --data-dir");
    return EXIT_FAILURE;
  }

  // As a local, the engine is torn down on every way out, early returns included.
  engine::Engine engine{options.Engine};
  if (!engine::Window::Open("Feverdelve", options.Width, options.Height)) return EXIT_FAILURE;
  engine::Audio::OpenDevice();
  if (!engine::Scene::Load("Game/Scenes/" + options.Scene)) return EXIT_FAILURE;
  engine::RunLoop(engine);
  return EXIT_SUCCESS;
}

}  // namespace

// What fails, setting up the options as well, is an error line and a status, never an abort.
int main(int argc, char** argv) try {
  engine::CatchQuitSignals();

  Options options;
  CLI::App app{"Feverdelve: a one-thumb dungeon action game.", "feverdelve"};
  app.set_version_flag("--version", std::string{"feverdelve "} + build::Version());
  app.add_option("--data-dir", options.Engine.DataFolder, "Where saves are kept (default: the per-user folder)")
      ->type_name("DIR");
  app.add_option("--content-dir", options.Engine.ContentFolder, "Where the game's content is")
      ->check(CLI::ExistingDirectory.description(""))
      ->type_name("DIR");
  app.add_option("--scene", options.Scene, "The scene to start in (default: Title)")->type_name("NAME");
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { ReadSize(text, options); },
         "The window's size (default: the tallest that fits)")
      ->type_name("WxH");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version requests arrive as exceptions too; exit prints their text and gives a
    // status of success. Real parse errors, those of ReadSize among them, pass on to the outer
    // handler.
    return app.exit(request);
  }
  return Play(options);
} catch (const std::exception& error) {
  engine::Log::Error(error.what());
  return EXIT_FAILURE;
}
