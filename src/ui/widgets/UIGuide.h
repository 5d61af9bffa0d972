#pragma once

#include "engine/base/Enum.h"
#include "engine/tasks/Tween.h"
#include "framework/ui/UIObject.h"

namespace ui {

// A step of the tutorial. Its name is the preference key that remembers it as done.
enum class Guide { Known, Joystic, Telescope, FreeReward, Levelup, BeginnerQuest, Costume, TimeReduce };
engine::EnumTable EnumNames(Guide);

// The pointing hand beside the control that a tutorial step asks for. One shows at a time.
class UIGuide : public core::UIObject {
 public:
  bool IsAnimate = true;     // Whether it bounces.
  Guide Key = Guide::Known;  // The step that it belongs to.
  engine::Tween seq;
  engine::Vec3 InitPos;

  // Does nothing while another guide shows, or when this one is done and is not to be repeated.
  static void StartGuide(Guide key, bool repeat);
  static bool HasGuide(Guide guide);
  // Only a guide that is showing becomes done.
  static void EndGuide(Guide key);
  // Forgets every pointer.
  static void Clear();

  // The hero says this guide's line.
  void Speech();

  void Describe(engine::Fields& f) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { seq.Kill(); }
  void OnDestroy() override;
  void OnApplicationQuit() override { Clear(); }
};

}  // namespace ui
