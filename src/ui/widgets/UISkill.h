#pragma once

#include "framework/ui/UIObject.h"
#include "ui/widgets/Stars.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace table {
struct RowSkill;
}

namespace ui {

class UIItem;

// A skill's card: on offer, in the skill book, or as a costume's fever skill.
class UISkill : public core::UIObject {
 public:
  int SkillId = 0;
  int Level = 0;
  engine::Handle<ui::UIItem> item;
  engine::Handle<engine::Label> text_name;   // the id, for developers
  engine::Handle<engine::Label> text_title;  // the name that players read
  engine::Handle<engine::Label> text_desc;   // what it does; may be left out
  engine::Handle<engine::Label> text_chance;
  engine::Handle<engine::Node> Has;
  engine::Handle<engine::Node> NotHas;  // dims a skill that is not learned yet
  engine::Handle<engine::Node> Chance;  // holds text_chance
  engine::Handle<engine::Node> Desc;
  engine::Handle<engine::Node> Learning;
  engine::Handle<engine::Node> Active;  // this and the next mark the kind of skill
  engine::Handle<engine::Node> Passive;
  engine::Handle<engine::Node> NewSkill;   // marks the offer of a first level
  StarRow Stars;                           // the grade
  engine::Handle<engine::Button> LevelUp;  // this and the next two are for layouts; the card does not read them
  engine::Handle<engine::Button> LevelDown;
  bool AbleDesc = false;
  engine::Callback<int, int> OnSelectSkill;  // a tap, with the id and the level

  ui::UIItem* UIItem() const { return item; }

  // Shows all that the row says, as an owned skill without a chance.
  UISkill* SetRow(const table::RowSkill& row);
  UISkill* SetSkillId(int skillId);
  UISkill* SetSkillLevel(int level);
  UISkill* SetHasSkillStyle() { return SetOwned(true); }
  UISkill* SetNotHasSkillStyle() { return SetOwned(false); }
  bool IsHasStyle() const { return !NotHas->IsActive(); }
  // In percent.
  UISkill* SetChance(float chance);
  UISkill* SetLearning(bool b);
  UISkill* SetSkillType(bool isPassive);
  UISkill* SetStar(int grade);
  UISkill* SetNewSkill(bool flag);

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnEnable() override;

 private:
  UISkill* SetOwned(bool owned);
};

}  // namespace ui
