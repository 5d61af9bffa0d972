#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/check/Problems.h"

namespace check {

// Loads the content with the game's own loaders and follows every reference in it. Each error that is logged while
// it lives, by whichever loader, is one of its problems. Run it inside an engine::Engine.
class ContentCheck {
 public:
  // Loads the tables first, because templates name their rows.
  ContentCheck();
  ~ContentCheck();
  ContentCheck(const ContentCheck&) = delete;

  // The rows' references and the rules between rows, the glyphs of the texts, and the room of the spoken lines.
  void CheckTables();
  void CheckTemplate(std::string_view path);
  void CheckAnimator(const std::string& path);
  // The icon, material and font catalogues, and the settings that name content.
  void CheckCatalogues();
  // All of the above, on every file of the content folder. Answers how many files it read.
  int CheckAll();

  const std::vector<std::string>& Problems() const { return found_.Lines; }
  // A line for each table that did not load: its fault is among the problems, and the checks that need its rows were
  // skipped.
  std::vector<std::string> Skipped() const;

 private:
  void LoadTables();

  LoadedTables rows_;
  check::Problems found_;
  Context context_{rows_, found_};
};

}  // namespace check
