/*
 * Fills a skill card from a table row by chaining small setters, each of which switches nodes or
 * sets a text. SetRow calls most of them; the chance, the learning mark and the new mark are for
 * the caller to set afterwards. The card keeps the id and level only to pass them on when it is
 * tapped.
 */
#include "ui/widgets/UISkill.h"

#include <fmt/core.h>

#include "engine/base/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "tables/localisation/UILocalize.h"
#include "tables/rows/SkillRows.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIObjectEx.h"

namespace ui {

const engine::Registered<UISkill> registered{"UISkill"};

void UISkill::Describe(engine::Fields& f) {
  f("item", item);
  f("text_name", text_name);
  f("text_title", text_title);
  f("text_desc", text_desc);
  f("text_chance", text_chance);
  f("Has", Has);
  f("NotHas", NotHas);
  f("Chance", Chance);
  f("Desc", Desc);
  f("Learning", Learning);
  f("Active", Active);
  f("Passive", Passive);
  f("NewSkill", NewSkill);
  f("Stars", Stars);
  f("LevelUp", LevelUp);
  f("LevelDown", LevelDown);
  f("AbleDesc", AbleDesc);
}

void UISkill::OnCreate() {
  for (engine::Node* mark : {NewSkill, Chance, NotHas}) mark->SetActive(false);
  // A card without a button just shows. The id and level are read at the tap, so a reused card
  // reports its latest skill.
  if (auto* button = GetNode()->Get<engine::Button>())
    UIObjectEx::AddListener(button, [this] { OnSelectSkill(SkillId, Level); });
}

// Runs each time the card is enabled, so a learning mark set before that is lost.
void UISkill::OnEnable() {
  Desc->SetActive(false);
  SetLearning(false);
}

UISkill* UISkill::SetRow(const table::RowSkill& row) {
  // An amount of 0 hides the amount's label.
  item->SetIcon(row.Icon)->SetGrade(row.Grade)->SetLevel(row.Level)->SetAmount(0);
  // A skill's texts go by the name of its icon.
  UILocalizeEx::Localize(text_title, row.Icon);
  if (text_desc) UILocalizeEx::Localize(text_desc, std::string(row.Icon) + "Desc");
  Chance->SetActive(false);  // a pooled card may have shown another skill's
  return SetSkillId(row.Id)
      ->SetSkillLevel(row.Level)
      ->SetStar(row.Grade)
      ->SetSkillType(row.IsPassive())
      ->SetHasSkillStyle();
}

UISkill* UISkill::SetSkillId(int skillId) {
  SkillId = skillId;
  text_name->SetText(fmt::format("ID: {0}", skillId));
  return this;
}

// Changes only the level that a tap reports; the level on show is set through the item in SetRow.
UISkill* UISkill::SetSkillLevel(int level) {
  Level = level;
  return this;
}

UISkill* UISkill::SetOwned(bool owned) {
  // Has stays off in both styles, so NotHas alone tells them apart, and IsHasStyle reads it.
  Has->SetActive(false);
  NotHas->SetActive(!owned);
  return this;
}

UISkill* UISkill::SetChance(float chance) {
  Chance->SetActive(true);
  // The value is printed as it comes: 12.5 gives "12.500%".
  text_chance->SetText(fmt::format("{:.3f}%", chance));
  return this;
}

UISkill* UISkill::SetLearning(bool b) {
  Learning->SetActive(b);
  return this;
}

UISkill* UISkill::SetSkillType(bool isPassive) {
  Passive->SetActive(isPassive);
  Active->SetActive(!isPassive);
  return this;
}

UISkill* UISkill::SetStar(int grade) {
  ShowStars(Stars, grade);
  return this;
}

UISkill* UISkill::SetNewSkill(bool flag) {
  NewSkill->SetActive(flag);
  return this;
}

}  // namespace ui
