/*
 * Fills an item cell through setters that each return the cell, so that a caller can chain them.
 * The grade picks one of three colour sets, which are registered as fields beside the nodes, and
 * paints three images with it. Amount and time share one label, so the later call wins.
 */
#include "ui/widgets/UIItem.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/widgets/UIIcon.h"
#include "ui/widgets/Util.h"

namespace ui {

const engine::Registered<UIItem> registered{"UIItem"};

void UIItem::Describe(engine::Fields& f) {
  f("UIIcon", UIIcon);
  f("image_bg", image_bg);
  f("image_gra", image_gra);
  f("image_glow", image_glow);
  f("text_level", text_level);
  f("arrow", arrow);
  f("text_next_level", text_next_level);
  f("text_amont", text_amont);
  f("Green_BG", Green_BG);
  f("Green_Grow", Green_Grow);
  f("Green_Gra", Green_Gra);
  f("Blue_BG", Blue_BG);
  f("Blue_Grow", Blue_Grow);
  f("Blue_Gra", Blue_Gra);
  f("Red_BG", Red_BG);
  f("Red_Grow", Red_Grow);
  f("Red_Gra", Red_Gra);
}

UIItem* UIItem::SetIcon(std::string_view path) {
  UIIcon->SetIcon(path);
  return this;
}

UIItem* UIItem::SetGrade(int grade) {
  if (grade == 1 || grade == 2) Paint(Green_BG, Green_Grow, Green_Gra);
  if (grade == 3 || grade == 4) Paint(Blue_BG, Blue_Grow, Blue_Gra);
  if (grade == 5) Paint(Red_BG, Red_Grow, Red_Gra);
  return this;
}

// The arrow and the next level show only when the two levels differ: (3, 4) gives "Lv.3", the
// arrow and "4", while the overload with one argument passes 3 twice and hides both.
UIItem* UIItem::SetLevel(int level, int next_level) {
  text_level->SetText(fmt::format("Lv.{0}", level));
  text_next_level->SetText(std::to_string(next_level));
  ShowNextLevel(next_level != level);
  return this;
}

UIItem* UIItem::SetAmount(int amount) {
  text_amont->SetText(std::to_string(amount));
  // A negative amount is hidden as well as 0.
  text_amont->SetEnabled(amount > 0);
  return this;
}

UIItem* UIItem::SetSec(int sec) {
  text_amont->SetText(Util::SecToString(sec));
  text_amont->SetEnabled(sec > 0);
  // Only the level's own text is hidden here; the arrow and the next level keep their state.
  return HideLevel();
}

UIItem* UIItem::HideLevel() {
  text_level->GetNode()->SetActive(false);
  return this;
}

void UIItem::Paint(engine::Color background, engine::Color glow, engine::Color gradient) {
  image_bg->Color = background;
  image_glow->Color = glow;
  image_gra->Color = gradient;
}

void UIItem::ShowNextLevel(bool show) {
  arrow->SetActive(show);
  text_next_level->GetNode()->SetActive(show);
}

}  // namespace ui
