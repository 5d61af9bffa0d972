/*
 * Turns the command line into two option sets, one for the engine and one for the picture, then
 * runs engine, optional application and drawing in that order. The status is 0 only when no error
 * was logged and the PNG was written. Options are read before the engine exists, because one of
 * them changes the content folder it is built with.
 */
#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "tools/Build.h"
#include "tools/preview/Preview.h"
#include "tools/preview/PreviewApp.h"

// What fails, drawing as well, is an error line and a status, never an abort.
int main(int argc, char** argv) try {
  PreviewOptions preview;
  // Set before parsing, so that it holds when --content-dir is absent and can be shown as the
  // default in the help.
  engine::EngineOptions options{.ContentFolder = build::ContentFolder()};
  std::string output = "preview.png";
  std::string language = "US";

  CLI::App app{"Draws templates, maps and sprites into a PNG, as the game would show them."};
  // Must come before the options: CLI11 copies these defaults into an option when it is added, so
  // earlier ones would not show their default values in the help.
  app.option_defaults()->always_capture_default();
  app.add_option("paths", preview.Paths, "Resource paths; several are laid out in a grid")->required();
  app.add_option("-o,--output", output, "The file to write");
  app.add_option("--content-dir", options.ContentFolder, "The content folder");
  app.add_flag("--ui", preview.Ui, "Put the templates on a canvas, one over the other");
  app.add_option("--language", language, "Of the texts on that canvas")->check(CLI::IsMember({"US", "KR", "JP"}));
  app.add_option("--cell", preview.Cell, "The grid's pitch in world units")->check(CLI::PositiveNumber);
  app.add_option("--columns", preview.Columns, "The grid's columns; 0 makes it square");
  app.add_option("--at", preview.At, "Where the camera looks; by default it frames the grid");
  app.add_option("--zoom", preview.Zoom, "1 is the size in the game")->check(CLI::Range(0.01, 8.0));
  app.add_option("--size", preview.Size, "Width and height of a frame in pixels")->check(CLI::Range(1, 4096));
  app.add_option("--show", preview.Shown, "Nodes to activate, by name or path");
  app.add_option("--hide", preview.Hidden, "Nodes to deactivate");
  app.add_option("--lead", preview.Lead, "Seconds to play before the animators' parameters are set");
  app.add_option("--trigger", preview.Triggers, "Triggers to set on every animator");
  app.add_option("--set", preview.Parameters, "A parameter of every animator and its value: --set MoveSpeed 1");
  app.add_option("--velocity", preview.Velocity, "Moves everything, to show trails");
  app.add_option("--time", preview.Time, "Seconds to play before the first frame");
  app.add_option("--frames", preview.Frames, "More than 1 makes a film strip")->check(CLI::Range(1, 200));
  app.add_option("--every", preview.Every, "Seconds between the strip's frames");
  // On a bad argument or on --help this macro returns from main with CLI11's own status, so
  // neither the engine nor a file is made.
  CLI11_PARSE(app, argc, argv);

  engine::Engine run(options);
  // Only --ui starts the application, so --language has no effect without it. It must run before
  // the picture is taken, for the labels to find their texts.
  if (preview.Ui) StartPreviewApp(run, language);
  const engine::Bitmap picture = TakePreview(run, preview);
  // A picture without what did not load would pass for the one that was asked for.
  if (engine::Log::Errors() > 0) return 1;
  // A file that can't be written gives status 1 too, like a failed load.
  return picture.SavePng(output) ? 0 : 1;
} catch (const std::exception& error) {
  engine::Log::Error(error.what());
  return 1;
}
