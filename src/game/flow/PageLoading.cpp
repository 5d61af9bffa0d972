/*
 * Takes the game from the title to its next scene. Enter loads the tables one by one, logs in,
 * waits for the title animation and only then changes the scene. A table or a login that fails
 * ends Enter early, with the reason left on the title. The login comes after the tables, since its
 * error texts are read from them.
 */
#include "game/flow/PageLoading.h"

#include <fmt/core.h>

#include "engine/platform/Preferences.h"
#include "framework/IRowContainer.h"
#include "game/FrameworkEx.h"
#include "tables/localisation/RowText.h"
#include "ui/transitions/Fade.h"

namespace page {
namespace {

using ui::Fade;

constexpr int kTablesPercent = 50;

void ShowProgress(int percent, std::string_view message) {
  if (Fade::Current) Fade::Current->SetLoadPercent(percent, message);
}

void ShowError(std::string_view text) {
  if (Fade::Current) Fade::Current->ShowError(text);
}

}  // namespace

engine::Task PageLoading::Enter() {
  waitAni = true;
  Fade::Current->StartTitle({this, [this] { waitAni = false; }});

  Rows()->Clear();
  loadables = MakeTableLoadables();
  table::RowText::SetDefaultLanguage();

  const int count = static_cast<int>(loadables.size());
  // Counts from 1 for the display, hence the index less one. With 20 tables the third shows 3 * 50
  // / 20 = 7 percent, and the last one reaches 50.
  for (int progress = 1; progress <= count; ++progress) {
    ShowProgress(progress * kTablesPercent / count, fmt::format("Loading {}/{}", progress, count));
    ILoadable& loadable = *loadables[progress - 1];
    try {
      co_await loadable.Load();
    } catch (const std::exception& error) {
      // The loader has logged it. In English, since the texts are a table too.
      ShowError(fmt::format("The table {} can't be loaded.\n{}", loadable.Path(), error.what()));
      co_return;
    }
    co_await engine::NextFrame();
  }

  ShowProgress(kTablesPercent, "Login");
  if (!Login()) co_return;
  // The animation has been running since the start, so this waits only for what is left of it.
  co_await engine::While([this] { return waitAni; });

  ShowProgress(70, "Scene Load");
  Framework()->LoadScene(scene.NextScene);
}

bool PageLoading::Login() {
  bool loggedIn = false;
  // The callback may write to a local by reference because the login answers before it returns.
  FrameworkEx::GameFramework()->Login([&](bool succeed, const std::string&) { loggedIn = succeed; });
  if (!loggedIn) {
    const std::filesystem::path lost = engine::Preferences::LostFile();
    // A path in LostFile selects both the message and the file named under it; otherwise the
    // ordinary save file is named.
    const std::filesystem::path file = lost.empty() ? engine::Preferences::File() : lost;
    ShowError(table::RowText::GetString(lost.empty() ? "SaveUnreadable" : "SaveSetAside") + "\n" + file.string());
  }
  return loggedIn;
}

engine::Task PageLoading::Leave() {
  loadables.clear();
  return {};
}

}  // namespace page
