#pragma once

#include <string_view>

#include "engine/base/Color.h"
#include "framework/ui/UIObject.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {

class UIIcon;

// A cell that shows an item, a skill or a costume on the colours of its grade.
class UIItem : public core::UIObject {
 public:
  engine::Handle<ui::UIIcon> UIIcon;
  engine::Handle<engine::Image> image_bg;  // this and the next two take the grade's colours
  engine::Handle<engine::Image> image_gra;
  engine::Handle<engine::Image> image_glow;
  engine::Handle<engine::Label> text_level;
  engine::Handle<engine::Node> arrow;  // between the level and the next one
  engine::Handle<engine::Label> text_next_level;
  engine::Handle<engine::Label> text_amont;  // the amount, or a time
  // Grades 1 and 2.
  engine::Color Green_BG = engine::Color::Bytes(29, 159, 113);
  engine::Color Green_Grow = engine::Color::Bytes(153, 224, 43);
  engine::Color Green_Gra = engine::Color::Bytes(29, 159, 113);
  // Grades 3 and 4.
  engine::Color Blue_BG = engine::Color::Bytes(0, 147, 255);
  engine::Color Blue_Grow = engine::Color::Bytes(136, 242, 255);
  engine::Color Blue_Gra = engine::Color::Bytes(0, 147, 255);
  // Grade 5.
  engine::Color Red_BG = engine::Color::Bytes(255, 142, 0);
  engine::Color Red_Grow = engine::Color::Bytes(255, 203, 109);
  engine::Color Red_Gra = engine::Color::Bytes(245, 0, 0);

  UIItem* SetIcon(std::string_view path);
  // A grade outside 1 to 5 changes nothing.
  UIItem* SetGrade(int grade);
  UIItem* SetLevel(int level) { return SetLevel(level, level); }
  UIItem* SetLevel(int level, int next_level);
  // Nothing is shown for 0.
  UIItem* SetAmount(int amount);
  // A time in the amount's place, without a level.
  UIItem* SetSec(int sec);
  UIItem* HideLevel();

  void Describe(engine::Fields& f) override;
  void OnCreate() override { ShowNextLevel(false); }

 private:
  void Paint(engine::Color background, engine::Color glow, engine::Color gradient);
  void ShowNextLevel(bool show);
};

}  // namespace ui
