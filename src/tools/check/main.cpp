/*
 * Runs the content check from the command line: it parses the options, starts an engine on the
 * chosen folder, checks everything and prints the outcome. Faults and notes go to standard error,
 * the summary to standard output.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "tools/Build.h"
#include "tools/check/ContentCheck.h"

// What fails, loading the content as well, is an error line and a status, never an abort.
int main(int argc, char** argv) try {
  engine::EngineOptions options{.ContentFolder = build::ContentFolder()};

  CLI::App app{
      "Loads all the content as the game would and follows every reference in it. Each fault is a line on\n"
      "standard error that names its file and the place in it; the status is 1 when there is any."};
  // Has to come before add_option, because CLI11 copies these defaults into an option as it is
  // added. The help then shows the build's own folder.
  app.option_defaults()->always_capture_default();
  app.add_option("--content-dir", options.ContentFolder, "The content folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(app, argc, argv);

  engine::Engine run(options);
  check::ContentCheck check;
  const int files = check.CheckAll();
  for (const std::string& problem : check.Problems()) std::fprintf(stderr, "error: %s\n", problem.c_str());
  // Notes leave the status alone.
  for (const std::string& skipped : check.Skipped()) std::fprintf(stderr, "note: %s\n", skipped.c_str());
  const size_t faults = check.Problems().size();
  std::printf("%d files checked, %zu %s\n", files, faults, faults == 1 ? "fault" : "faults");
  return check.Problems().empty() ? 0 : 1;
} catch (const std::exception& error) {
  engine::Log::Error(error.what());
  return 1;
}
